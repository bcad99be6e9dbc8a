#include "lib/components/scrolling/MaskedTouchScroller.h"

#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/display/NodeTween.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// The share of a move that the content follows while it is pulled beyond its bounds.
constexpr double RESISTANCE = 0.3;
// The share of its velocity that a glide keeps from one frame to the next.
constexpr double FRICTION = 0.96;
// A release this soon after the last move is a flick.
constexpr Duration FLICK_WINDOW = 50ms;
constexpr Duration SCROLLING_LINGERS = 50ms;

}

double MaskedTouchScroller::Axis::overshoot() const {
    return offset() - std::clamp(offset(), maxScroll, 0.0);
}

void MaskedTouchScroller::Axis::drag(double delta) {
    if (!isOn)
        return;
    slide_.pause();
    lastDelta = delta;
    // The content stays on whole pixels; saving up the fractions lets it follow a slow finger too.
    double step = 0;
    unspentDelta_ = std::modf(unspentDelta_ + delta, &step);
    if (overshoot() * step < 0)
        step = std::trunc(step * RESISTANCE);
    setOffset(offset() - step);
}

void MaskedTouchScroller::Axis::scrollBy(double distance) {
    if (!isOn || distance == 0)
        return;
    slide_.pause();
    velocity = 0;
    double step = 0;
    unspentDelta_ = std::modf(unspentDelta_ - distance, &step);
    const double rest = std::clamp(offset() - step, maxScroll, 0.0);
    // Content that has come to a bound rests exactly there.
    if (rest != offset() - step)
        unspentDelta_ = 0;
    setOffset(rest);
}

void MaskedTouchScroller::Axis::glide() {
    if (velocity == 0)
        return;
    const bool wasOutside = overshoot() != 0;
    setOffset(offset() - velocity);
    velocity *= FRICTION;
    if (wasOutside || std::abs(velocity) < 1) {
        velocity = 0;
        setOffset(std::round(offset()));
        slideBack(TweenConstants::SHORT);
    }
}

void MaskedTouchScroller::Axis::slideBack(Duration duration) {
    if (overshoot() == 0)
        return;
    const double rest = offset() - overshoot();
    slide_ = tween(content_, orientation_ == Qt::Horizontal ? NodeGoals{.x = rest} : NodeGoals{.y = rest},
                   {duration});
}

double MaskedTouchScroller::Axis::offset() const {
    return orientation_ == Qt::Horizontal ? content_.x() : content_.y();
}

void MaskedTouchScroller::Axis::setOffset(double offset) {
    if (orientation_ == Qt::Horizontal)
        content_.setX(offset);
    else
        content_.setY(offset);
}

MaskedTouchScroller::MaskedTouchScroller(Ref<Node> target, bool scrollVertical, bool scrollHorizontal,
                                         bool useMask)
    : content_(std::move(target)),
      dragListener_(*this), axes_{Axis(*content_, Qt::Horizontal), Axis(*content_, Qt::Vertical)},
      usesMask_(useMask) {
    setScroll(scrollHorizontal, scrollVertical);
}

void MaskedTouchScroller::build() {
    addChild(content_);
    dragListener_.scrollPress.connect(*this, [this] { glideListener_.disconnect(); });
    dragListener_.scrollMove.connect(*this, &MaskedTouchScroller::onMove);
    dragListener_.scrollRelease.connect(*this, &MaskedTouchScroller::onRelease);
    on(WheelEvent::SCROLL, *this, &MaskedTouchScroller::onWheel);
}

// Without the mask the content may reach beyond the window, and the window beyond the content.
Node::Extents MaskedTouchScroller::measure() const {
    Extents extents = SizableView::measure();
    extents.measured |= viewRect();
    return extents;
}

Node* MaskedTouchScroller::hitContent(QPointF point) {
    Node* hit = SizableView::hitContent(point);
    return hit || !viewRect().contains(point) ? hit : this;
}

void MaskedTouchScroller::setScroll(bool horizontal, bool vertical) {
    axes_[0].isOn = horizontal;
    axes_[1].isOn = vertical;
    dragListener_.setAxes(horizontal, vertical);
}

void MaskedTouchScroller::setUseMask(bool useMask) {
    usesMask_ = useMask;
    setClipRect(useMask ? std::optional(viewRect()) : std::nullopt);
}

void MaskedTouchScroller::calculateBounds() {
    const Ref<Node> measured = boundsSprite_.expired() ? content_ : boundsSprite_.lock();
    axes_[0].maxScroll = std::min(0.0, viewWidth() - measured->width());
    axes_[1].maxScroll = std::min(0.0, viewHeight() - measured->height());
}

void MaskedTouchScroller::tweenInBounds(Duration duration) {
    for (Axis& axis : axes_)
        axis.slideBack(duration);
}

void MaskedTouchScroller::updateLayout() {
    // The window's size is a part of what an unmasked scroller measures.
    if (!usesMask_)
        invalidate();
    setUseMask(usesMask_);
    calculateBounds();
}

void MaskedTouchScroller::onMove(const DragStep& step) {
    isScrolling_ = true;
    scrollingEnd_.disconnect();
    lastMoveTime_ = now();
    axes_[0].drag(step.deltaX);
    axes_[1].drag(step.deltaY);
    scrollMove.emit(step);
}

void MaskedTouchScroller::onRelease() {
    if (std::ranges::any_of(axes_, [](const Axis& axis) { return axis.isOn && axis.overshoot() != 0; })) {
        tweenInBounds();
    } else if (dragListener_.dragStarted() && now() - lastMoveTime_ < FLICK_WINDOW) {
        for (Axis& axis : axes_)
            axis.velocity = axis.isOn ? axis.lastDelta : 0;
        glideListener_ = everyFrame(*this, &MaskedTouchScroller::glide);
    }
    scrollingEnd_ = after(SCROLLING_LINGERS, *this, [this] { isScrolling_ = false; });
}

// Not a drag: it neither glides on nor tells the listeners of `scrollMove`, so a pending tap stays.
void MaskedTouchScroller::onWheel(WheelEvent& event) {
    const auto distance =
        event.scrollFor(axes_[0].isOn, axes_[1].isOn, rowPitch_.value_or(DeviceUtils::hitSize()));
    if (!distance)
        return;
    event.stop();
    glideListener_.disconnect();
    axes_[0].scrollBy(distance->x());
    axes_[1].scrollBy(distance->y());
}

void MaskedTouchScroller::glide() {
    for (Axis& axis : axes_)
        axis.glide();
    if (std::ranges::all_of(axes_, [](const Axis& axis) { return axis.velocity == 0; }))
        glideListener_.disconnect();
}

}
