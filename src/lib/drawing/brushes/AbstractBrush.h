#pragma once

#include "lib/drawing/brushes/BrushStyle.h"
#include "platform/core/Random.h"

#include <QLineF>

namespace brimlux::inline lib {

/// A position of the finger, in whole units of the canvas.
using BrushPoint = QPoint;

/// What turns the movements of a finger into lines.
class IBrush {
public:
    virtual ~IBrush() = default;

    /// Forgets all earlier strokes.
    virtual void init() = 0;
    virtual void strokeStart(BrushPoint point) = 0;
    virtual void stroke(BrushPoint point) = 0;
    virtual void strokeEnd() = 0;
};

/// The state that every brush has. Two brushes of one kind that start from the same `random` and are given
/// the same strokes draw the same lines.
class AbstractBrush : public IBrush {
public:
    /// The canvas must outlive the brush.
    AbstractBrush(Graphics& target, Random random) : target_(target), random_(random) {}

    [[nodiscard]] BrushStyle& style() { return style_; }
    [[nodiscard]] const BrushStyle& style() const { return style_; }

    /// A factor in every opacity that the brush chooses for itself.
    [[nodiscard]] double pressure() const { return pressure_; }
    void setPressure(double pressure) { pressure_ = pressure; }

protected:
    [[nodiscard]] Graphics& target() const { return target_; }
    [[nodiscard]] Random& random() { return random_; }

    /// Draws what follows in the brush's colour and width, at this opacity.
    void applyStyle(double opacity);
    /// Draws what follows in a style of the brush's own making.
    void applyStyle(BrushStyle style);
    void drawLine(QLineF line);

private:
    Graphics& target_;
    Random random_;
    BrushStyle style_;
    double pressure_ = 1;
};

/// A brush that draws whenever the finger moves, and only then.
class MoveBrush : public AbstractBrush {
public:
    using AbstractBrush::AbstractBrush;

    void init() override {}
    void strokeStart(BrushPoint point) final { previous_ = point; }
    void stroke(BrushPoint point) final { drawMove(std::exchange(previous_, point), point); }
    void strokeEnd() final {}

private:
    virtual void drawMove(BrushPoint from, BrushPoint to) = 0;

    BrushPoint previous_;
};

}
