/*
 * Passes a node's gesture events on to `recognized` unless the gesture is disabled, has lost the
 * sequence or does not accept the event.
 */
#include "platform/input/Gestures.h"

namespace brimlux::inline platform {

Gesture::Gesture(Node& target, GestureEvent::Type type) {
    target.on(type, *this, [this](const GestureEvent& event) {
        if (isEnabled_ && event.sequence != lostSequence_ && accepts(event))
            recognized.emit(event);
    });
}

void Gesture::giveWayTo(Gesture& other) {
    // Only the latest lost sequence is kept, so the next one is open to both again.
    other.recognized.connect(*this, [this](const GestureEvent& event) { lostSequence_ = event.sequence; });
}

bool PanGesture::accepts(const GestureEvent& event) const {
    return !touchCount_ || event.touchCount == 0 || event.touchCount == touchCount_;
}

}
