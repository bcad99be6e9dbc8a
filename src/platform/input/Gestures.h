#pragma once

#include "platform/display/Node.h"
#include "platform/input/InputEvents.h"

namespace brimlux::inline platform {

/// The base of the recognisers: each watches one node for one kind of gesture for as long as it exists.
class Gesture : public Object {
public:
    [[nodiscard]] bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

    /// Once the other has recognised its gesture, this one stays quiet until the last finger lifts.
    void giveWayTo(Gesture& other);

    /// Sent for a tap, and for every step of a zoom or a pan.
    Signal<const GestureEvent&> recognized;

protected:
    Gesture(Node& target, GestureEvent::Type type);

    [[nodiscard]] virtual bool accepts(const GestureEvent& /*event*/) const { return true; }

private:
    bool isEnabled_ = true;
    std::optional<int> lostSequence_;
};

/// Two fingers, the wheel or a touchpad pinch: steps of `scale` about `location`.
class ZoomGesture final : public Gesture {
public:
    explicit ZoomGesture(Node& target) : Gesture(target, GestureEvent::ZOOM) {}
};

/// Steps of `offset`, in stage pixels. A drag with the right button counts as any number of touches.
class PanGesture final : public Gesture {
public:
    explicit PanGesture(Node& target) : Gesture(target, GestureEvent::PAN) {}

    /// Limits the gesture to exactly this many fingers; none, the default, takes any number.
    void setTouchCount(std::optional<int> count) { touchCount_ = count; }
    [[nodiscard]] std::optional<int> touchCount() const { return touchCount_; }

protected:
    [[nodiscard]] bool accepts(const GestureEvent& event) const override;

private:
    std::optional<int> touchCount_;
};

class TapGesture final : public Gesture {
public:
    explicit TapGesture(Node& target) : Gesture(target, GestureEvent::TAP) {}
};

}
