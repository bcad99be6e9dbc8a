#pragma once

#include "lib/drawing/brushes/AbstractBrush.h"

namespace brimlux::inline lib {

/// A plain line, and the only brush that draws at its style's own opacity.
class SimpleBrush final : public MoveBrush {
public:
    using MoveBrush::MoveBrush;

private:
    void drawMove(BrushPoint from, BrushPoint to) override;
};

/// An outlined rectangle across every move, as long as the move and twice as wide.
class SquaresBrush final : public MoveBrush {
public:
    SquaresBrush(Graphics& target, Random random, Rgb bgColor = WHITE)
        : MoveBrush(target, random), bgColor_(bgColor) {}

    /// What the rectangles are filled with.
    [[nodiscard]] Rgb bgColor() const { return bgColor_; }
    void setBgColor(Rgb color) { bgColor_ = color; }

private:
    void drawMove(BrushPoint from, BrushPoint to) override;

    Rgb bgColor_;
};

/// Faint rays from the nearest corner of a square grid.
class GridBrush final : public MoveBrush {
public:
    using MoveBrush::MoveBrush;

private:
    void drawMove(BrushPoint from, BrushPoint to) override;
};

/// Rings about the middle of the grid cell under the finger: the faster the move, the wider.
class CirclesBrush final : public MoveBrush {
public:
    using MoveBrush::MoveBrush;

private:
    void drawMove(BrushPoint from, BrushPoint to) override;
};

}
