#pragma once

#include "platform/core/Event.h"

#include <QPointF>

namespace brimlux::inline platform {

/// What all the fingers on the screen did together. It bubbles from the node that the first one landed on.
/// The recognisers of "Gestures.h" are built on it.
struct GestureEvent : EventOf<GestureEvent> {
    /// Two fingers changed their distance, or the wheel turned.
    static constexpr Type ZOOM{"gestureZoom"};
    /// The fingers' centre moved, or the mouse did with its right button down.
    static constexpr Type PAN{"gesturePan"};
    /// A single finger came and went without wandering.
    static constexpr Type TAP{"gestureTap"};

    /// The fingers' centre on the stage.
    QPointF location{};
    /// Since the last event of this type.
    double scale = 1;
    QPointF offset{};
    /// 0 when a mouse stands in for however many fingers are wanted.
    int touchCount = 0;
    /// The same for all events until the last finger lifts.
    int sequence = 0;
};

/// Sent on the stage. A listener that acts on the key stops the event; otherwise the device acts on it.
struct KeyEvent : EventOf<KeyEvent> {
    static constexpr Type BACK{"backKey"};
};

}
