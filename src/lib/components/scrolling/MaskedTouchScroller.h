#pragma once

#include "lib/data/TweenConstants.h"
#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"
#include "platform/input/DragScrollListener.h"
#include "platform/input/InputEvents.h"

#include <array>

namespace brimlux::inline lib {

/// A window on larger content, which follows the finger, resists beyond its bounds, glides on after a flick
/// and slides back. The wheel moves it a row a notch, within its bounds. The content's position is the
/// scroll position. The whole window takes the pointer, its empty parts included, so that a drag or the
/// wheel works wherever the list shows.
class MaskedTouchScroller : public SizableView {
public:
    explicit MaskedTouchScroller(Ref<Node> target, bool scrollVertical = true, bool scrollHorizontal = true,
                                 bool useMask = true);

    /// Note the order, which is not the constructor's.
    void setScroll(bool horizontal, bool vertical);
    /// Whether the content moves that way.
    [[nodiscard]] bool scrolls(Qt::Orientation orientation) const {
        return axes_[orientation == Qt::Horizontal ? 0 : 1].isOn;
    }
    /// Whether the content is clipped to the view.
    void setUseMask(bool useMask);
    /// Measured in place of the content.
    void setBoundsSprite(const Ref<Node>& node) { boundsSprite_ = node; }
    /// How far a notch of the wheel moves the content: the pitch of its rows or tiles. A finger's height
    /// until it is set.
    void setRowPitch(double pixels) { rowPitch_ = pixels; }

    /// The lowest x and y that the content may rest at; never above 0.
    [[nodiscard]] double maxScrollX() const { return axes_[0].maxScroll; }
    [[nodiscard]] double maxScrollY() const { return axes_[1].maxScroll; }
    /// Every layout does this; call it when only the content has changed its size.
    void calculateBounds();
    /// Slides the content back to the nearest place at which it may rest.
    void tweenInBounds(Duration duration = TweenConstants::SHORT);

    /// From the first move of a drag until just after its release, so still at the click that follows it.
    [[nodiscard]] bool isScrolling() const { return isScrolling_; }

    void updateLayout() override;

    /// Sent for every move of a drag, once the content has followed it.
    Signal<const DragStep&> scrollMove;

protected:
    void build() override;
    [[nodiscard]] Extents measure() const override;
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    class Axis {
    public:
        Axis(Node& content, Qt::Orientation orientation) : content_(content), orientation_(orientation) {}

        /// How far the content lies beyond its bounds: positive past the start, negative past the end.
        [[nodiscard]] double overshoot() const;
        void drag(double delta);
        /// Moves the content by `distance` at once, but no further than its bounds, and ends any momentum.
        void scrollBy(double distance);
        /// One frame of momentum.
        void glide();
        void slideBack(Duration duration);

        bool isOn = true;
        double maxScroll = 0;
        double lastDelta = 0;
        /// Pixels a frame.
        double velocity = 0;

    private:
        [[nodiscard]] double offset() const;
        void setOffset(double offset);

        Node& content_;
        Qt::Orientation orientation_;
        double unspentDelta_ = 0;
        ScopedTween slide_;
    };

    void onMove(const DragStep& step);
    void onRelease();
    void onWheel(WheelEvent& event);
    void glide();

    Ref<Node> content_;
    WeakRef<Node> boundsSprite_;
    std::optional<double> rowPitch_;
    DragScrollListener dragListener_;
    std::array<Axis, 2> axes_;
    bool usesMask_;
    bool isScrolling_ = false;
    Duration lastMoveTime_{};
    ScopedConnection glideListener_;
    ScopedConnection scrollingEnd_;
};

}
