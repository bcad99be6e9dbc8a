#pragma once

#include "platform/core/Event.h"

#include <QPointF>

#include <optional>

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

/// A turn of the mouse wheel, or a touchpad's two-finger scroll, over `location`. It bubbles from the node
/// under the pointer twice: first for a scroller along the axis that turned, then for one along the other
/// axis alone, so that a wheel turns a sideways strip too. A scroller that takes it stops it. The measures
/// are positive for a turn away from the user or to the left, which brings the start of a list into view.
struct WheelEvent : EventOf<WheelEvent> {
    static constexpr Type SCROLL{"wheelScroll"};

    QPointF location{};
    /// One for each notch of a wheel; a fine wheel sends fractions.
    QPointF notches{};
    /// A touchpad's own distance in stage pixels, which stands in for the notches when it is not null.
    QPointF pixels{};
    /// Set for the second round.
    bool isAcross = false;

    /// How far content that scrolls along the axes that are on should move, a notch moving it `rowPitch`
    /// pixels; none when the event is not for it.
    [[nodiscard]] std::optional<QPointF> scrollFor(bool horizontal, bool vertical, double rowPitch) const;
};

/// Sent on the stage. A listener that acts on the key stops the event; otherwise the device acts on it.
struct KeyEvent : EventOf<KeyEvent> {
    static constexpr Type BACK{"backKey"};
};

}
