#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Signal.h"

#include <map>
#include <optional>

namespace brimlux::inline platform {

/// The one source of frames, timers and delays. The desktop host makes it follow real time; tests and
/// the driver step it. Most code reaches it through the functions of "Timer.h".
class Clock {
public:
    [[nodiscard]] Duration now() const { return source_ ? source_() : steppedTime_; }

    /// Runs the callback once, `delay` from now. Delays that end together run in the order they were set.
    Connection schedule(Duration delay, Callback<> callback);

    /// Runs the callback at every frame. While nobody listens there are no frames.
    Connection onFrame(Callback<> callback, int priority = 0);

    /// Lets time pass, running every delay and frame on the way at its own moment.
    void advance(Duration span);

    /// Reads the time from `source` from now on. Whoever provides it calls `runDue` at `nextDue`.
    void follow(std::function<Duration()> source) { source_ = std::move(source); }

    /// When there is next something to run; none while the app is idle.
    [[nodiscard]] std::optional<Duration> nextDue();

    /// Runs the delays that have ended, then one frame if one is due. Missed frames are not made up.
    void runDue();

    /// Sent when `nextDue` may have come closer.
    Signal<> rescheduled;

private:
    struct Delay : Connection::Link {
        Callback<> callback;
    };

    std::function<Duration()> source_;
    Duration steppedTime_{};
    std::multimap<Duration, Ref<Delay>> delays_;
    Signal<> frame_;
    long long lastFrame_ = 0;
};

}
