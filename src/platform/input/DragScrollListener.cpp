/*
 * Listens on the target for presses alone; a press connects the move and release handlers to the
 * stage, so that a drag goes on outside the node, and the release disconnects them. Steps are
 * measured from `reported_`, which moves on with each one sent.
 */
#include "platform/input/DragScrollListener.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline platform {

DragScrollListener::DragScrollListener(Node& target, double threshold) : threshold_(threshold) {
    target.on(PointerEvent::PRESS, *this, &DragScrollListener::onPress);
}

void DragScrollListener::setAxes(bool horizontal, bool vertical) {
    isHorizontal_ = horizontal;
    isVertical_ = vertical;
}

void DragScrollListener::onPress(const PointerEvent& event) {
    dragStarted_ = false;
    reported_ = event.stagePosition;
    pressTarget_ = event.target;
    Stage& stage = Stage::current();
    moveListener_ = stage.pointerMoved.connect(*this, &DragScrollListener::onMove);
    releaseListener_ = stage.on(PointerEvent::RELEASE, *this, &DragScrollListener::onRelease);
    scrollPress.emit();
}

void DragScrollListener::onMove() {
    const QPointF position = Stage::current().pointer();
    const DragStep step{isHorizontal_ ? reported_.x() - position.x() : 0,
                        isVertical_ ? reported_.y() - position.y() : 0};
    // Until then `reported_` stays at the press, so slow moves add up: 6 pixels across and 8 down
    // make 10, which meets the default threshold.
    if (!dragStarted_ && std::hypot(step.deltaX, step.deltaY) < threshold_)
        return;
    dragStarted_ = true;
    reported_ = position;
    scrollMove.emit(step);
}

void DragScrollListener::onRelease() {
    moveListener_.disconnect();
    releaseListener_.disconnect();
    scrollRelease.emit();
}

}
