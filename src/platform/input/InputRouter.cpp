#include "platform/input/InputRouter.h"

#include "platform/display/Stage.h"

#include <QLineF>

#include <cmath>

namespace brimlux::inline platform {
namespace {

constexpr double ZOOM_PER_WHEEL_NOTCH = 1.15;

// The plain pictures and shapes of one container count as one surface.
Ref<Node> clickTarget(const Ref<Node>& pressed, const Ref<Node>& released) {
    // Pressing one shape and releasing on its sibling clicks their parent. When either node is a
    // container, both must be the same node.
    if (pressed == released)
        return pressed;
    // The pressed node comes from a weak reference and may be null by now.
    const auto isLeaf = [](const Ref<Node>& node) { return node && !dynamic_cast<Container*>(node.get()); };
    if (isLeaf(pressed) && isLeaf(released) && pressed->parent() && pressed->parent() == released->parent())
        return refTo(*pressed->parent());
    return nullptr;
}

}

void InputRouter::touchBegan(Touch touch) {
    // A second start for an id that is already down changes nothing.
    if (!touches_.emplace(touch.id, touch.position).second)
        return;
    // Another finger shifts the centre without any movement: with one at x = 100, a second at x =
    // 300 puts it at 200. Without a new baseline that would pass for a pan of 100 pixels.
    reported_ = pose();
    isPanning_ = isZooming_ = false;
    // A second finger rules out both for the rest of the run, since only a run's first finger
    // finds the map with one entry.
    mayBeTap_ = mayBeClick_ = touches_.size() == 1;
    if (touches_.size() > 1)
        return;

    ++sequence_;
    pointerId_ = touch.id;
    movePointer(touch.position);
    if (stage_.focus() && stage_.focus() != nodeAt(touch.position))
        stage_.setFocus(nullptr);
    // Losing the focus may have moved things.
    const Ref<Node> target = nodeAt(touch.position);
    pressed_ = target;
    sendPointer(PointerEvent::PRESS, target);
}

void InputRouter::touchesMoved(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        const auto found = touches_.find(touch.id);
        // The exchange stores the new position even as it tests for a change.
        if (found == touches_.end() || std::exchange(found->second, touch.position) == touch.position)
            continue;
        if (touch.id == pointerId_)
            movePointer(touch.position);
    }
    // Gestures are judged once all positions are stored, so two fingers moving together make one
    // step and not two half steps.
    if (!touches_.empty())
        recognise();
}

void InputRouter::touchEnded(int id) {
    if (!touches_.erase(id))
        return;
    // Taken after the erasure, so that the remaining fingers are measured from where they are now.
    reported_ = pose();
    isPanning_ = isZooming_ = false;
    if (id == pointerId_)
        releasePointer();
}

void InputRouter::cancelTouches() {
    // Cleared first, because lifting the pointer's finger below would otherwise send the click and
    // the tap.
    mayBeTap_ = mayBeClick_ = false;
    while (!touches_.empty())
        touchEnded(touches_.begin()->first);
}

void InputRouter::zoomAt(QPointF location, double scale) {
    nodeAt(location)->bubble(GestureEvent{GestureEvent::ZOOM, location, scale, {}, 0, ++sequence_});
}

void InputRouter::panFrom(QPointF origin, QPointF offset) {
    nodeAt(origin)->bubble(GestureEvent{GestureEvent::PAN, origin, 1, offset, 0, ++sequence_});
}

void InputRouter::wheelAt(QPointF location, QPointF notches, QPointF pixels) {
    if (notches.isNull() && pixels.isNull())
        return;
    const Ref<Node> target = nodeAt(location);
    for (const bool isAcross : {false, true}) {
        WheelEvent event{WheelEvent::SCROLL, location, notches, pixels, isAcross};
        target->bubble(event);
        if (event.isStopped())
            return;
    }
    // Two notches away from the user zoom by 1.15 * 1.15 = 1.3225, and one notch back by 1 / 1.15.
    // A scroll given only in pixels never zooms.
    if (notches.y() != 0)
        zoomAt(location, std::pow(ZOOM_PER_WHEEL_NOTCH, notches.y()));
}

bool InputRouter::keyPressed(const KeyStroke& stroke) {
    // These keys never reach a focused text field.
    if (stroke.key == Qt::Key_Back || stroke.key == Qt::Key_Escape || stroke.key == Qt::Key_F1) {
        KeyEvent event{KeyEvent::BACK};
        stage_.dispatch(event);
        return event.isStopped();
    }
    const Ref<TextField> field = stage_.focus();
    if (field)
        field->press(stroke);
    return field != nullptr;
}

// Falls back to the stage, so callers may bubble from the result without a null check.
Ref<Node> InputRouter::nodeAt(QPointF position) const {
    Node* hit = stage_.hitTest(position);
    return refTo(hit ? *hit : stage_);
}

InputRouter::Pose InputRouter::pose() const {
    Pose pose;
    for (const auto& [id, position] : touches_)
        pose.centre += position / static_cast<double>(touches_.size());
    // With any other number of fingers the spread stays 0, so only two can zoom.
    if (touches_.size() == 2)
        pose.spread = QLineF(touches_.begin()->second, touches_.rbegin()->second).length();
    return pose;
}

void InputRouter::sendPointer(PointerEvent::Type type, const Ref<Node>& target) {
    target->bubble(PointerEvent{type, target, stage_.pointer()});
}

void InputRouter::movePointer(QPointF position) {
    // The pointer must be set first, as `sendPointer` reads the position from the stage.
    stage_.setPointer(position);
    sendPointer(PointerEvent::MOVE, nodeAt(position));
}

void InputRouter::releasePointer() {
    pointerId_.reset();
    const Ref<Node> released = nodeAt(stage_.pointer());
    // Settled before the release is sent, since its listeners may change the tree; the stage check
    // below covers a node they removed.
    const Ref<Node> clicked = mayBeClick_ ? clickTarget(pressed_.lock(), released) : nullptr;
    sendPointer(PointerEvent::RELEASE, released);
    if (clicked && clicked->isOnStage())
        sendPointer(PointerEvent::CLICK, clicked);
    if (mayBeTap_)
        sendGesture({GestureEvent::TAP, stage_.pointer()});
}

// Until a gesture is recognised `reported_` stays behind, so its first step makes up the slop.
void InputRouter::recognise() {
    const Pose present = pose();
    // Zoom and pan each have to pass the slop on their own, and then stay on until a finger lands
    // or lifts. With a slop of 10, a finger going from 100 to 106 sends nothing, at 112 it sends
    // an offset of 12, and at 115 one of 3.
    isZooming_ = isZooming_ || std::abs(present.spread - reported_.spread) > slop_;
    isPanning_ = isPanning_ || QLineF(present.centre, reported_.centre).length() > slop_;
    mayBeTap_ = mayBeTap_ && !isPanning_;

    // Spreads under one pixel are left out, which keeps the ratio from dividing by almost nothing.
    // Going from 200 to 230 gives a scale of 1.15.
    if (isZooming_ && present.spread >= 1) {
        const double before = std::exchange(reported_.spread, present.spread);
        if (before >= 1)
            sendGesture({GestureEvent::ZOOM, present.centre, present.spread / before});
    }
    if (isPanning_) {
        const QPointF before = std::exchange(reported_.centre, present.centre);
        sendGesture({GestureEvent::PAN, present.centre, 1, present.centre - before});
    }
}

void InputRouter::sendGesture(GestureEvent event) {
    // A tap is sent after its finger has left the map, and a count of 0 would mean a mouse.
    event.touchCount = std::max(static_cast<int>(touches_.size()), 1);
    event.sequence = sequence_;
    if (const Ref<Node> target = pressed_.lock(); target && target->isOnStage())
        target->bubble(event);
}

}
