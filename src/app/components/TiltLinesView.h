#pragma once

#include "lib/view/SizableView.h"
#include "platform/input/DragScrollListener.h"

#include <array>

namespace brimlux::app {

/// Two parallel lines over a picture that mark a band. Each can be dragged by itself, or both by the band
/// between them. Every layout puts them back where they started.
class TiltLinesView final : public SizableView {
public:
    /// Whether the lines are upright and move sideways.
    [[nodiscard]] bool verticalMode() const { return isVertical_; }
    void setVerticalMode(bool isVertical);

    /// Where the first and the second line are, as fractions of the view's size across them.
    [[nodiscard]] double topRatio() const { return ratioOf(guides_.front()); }
    [[nodiscard]] double bottomRatio() const { return ratioOf(guides_.back()); }

    void updateLayout() override;

    /// Sent after every drag step and change of mode, with the lines in their new places.
    Signal<> changed;

private:
    struct Guide {
        Ref<Node> diamond;
        Ref<Node> line;
        /// The invisible grip around the line.
        Ref<Node> strip;
        double stripStart = 0;
    };

    void build() override;
    void onDrag(const DragStep& step);
    void placeParts();
    /// Lays a node along the whole view.
    void placeAcross(Node& node, double start, double thickness) const;

    /// The view's size across the lines.
    [[nodiscard]] double span() const { return isVertical_ ? viewWidth() : viewHeight(); }
    [[nodiscard]] double stripThickness() const;
    [[nodiscard]] double ratioOf(const Guide& guide) const;

    bool isVertical_ = false;
    std::array<Guide, 2> guides_;
    Ref<Node> middleHit_;
    Ref<DragScrollListener> dragListener_;
};

}
