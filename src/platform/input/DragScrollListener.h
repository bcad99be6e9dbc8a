#pragma once

#include "platform/display/Node.h"

namespace brimlux::inline platform {

/// One move of a drag: the previous pointer position minus the present one, in stage pixels.
struct DragStep {
    double deltaX = 0;
    double deltaY = 0;
};

/// Reports a press on a node, each move once the press has become a drag, and the release, wherever
/// that happens. The first move includes the way up to the threshold.
class DragScrollListener final : public Object {
public:
    /// Pixels that the pointer must travel, along the axes that are on, before a press is a drag.
    static constexpr double DEFAULT_THRESHOLD = 10;

    explicit DragScrollListener(Node& target, double threshold = DEFAULT_THRESHOLD);

    /// An axis that is off reports no movement. Both start out on.
    void setAxes(bool horizontal, bool vertical);

    /// Whether the last press has turned into a drag.
    [[nodiscard]] bool dragStarted() const { return dragStarted_; }
    /// The node that the last press landed on, while it exists.
    [[nodiscard]] Ref<Node> pressTarget() const { return pressTarget_.lock(); }

    Signal<> scrollPress;
    Signal<const DragStep&> scrollMove;
    Signal<> scrollRelease;

private:
    void onPress(const PointerEvent& event);
    void onMove();
    void onRelease();

    double threshold_;
    bool isHorizontal_ = true;
    bool isVertical_ = true;
    bool dragStarted_ = false;
    QPointF reported_;
    WeakRef<Node> pressTarget_;
    ScopedConnection moveListener_;
    ScopedConnection releaseListener_;
};

}
