#include "platform/core/Clock.h"

#include <cmath>

namespace brimlux::inline platform {
namespace {

// Absorbs the rounding of sums of durations, so that what is due "now" is not a hair late.
constexpr Duration TOLERANCE = 1e-6ms;

long long frameAt(Duration time) {
    return static_cast<long long>(std::floor((time + TOLERANCE) / FRAME_INTERVAL));
}

}

Connection Clock::schedule(Duration delay, Callback<> callback) {
    const auto entry = std::make_shared<Delay>(Delay{{}, std::move(callback)});
    delays_.emplace(now() + delay, entry);
    rescheduled.emit();
    return Connection(entry);
}

Connection Clock::onFrame(Callback<> callback, int priority) {
    if (!frame_.hasListeners())
        lastFrame_ = frameAt(now());
    Connection connection = frame_.connect(std::move(callback), priority);
    rescheduled.emit();
    return connection;
}

void Clock::advance(Duration span) {
    const Duration end = steppedTime_ + span;
    for (auto due = nextDue(); due && *due <= end + TOLERANCE; due = nextDue()) {
        steppedTime_ = std::max(steppedTime_, *due);
        runDue();
    }
    steppedTime_ = std::max(steppedTime_, end);
}

std::optional<Duration> Clock::nextDue() {
    const auto hasEnded = [](const Delay& delay) { return !delay.isConnected || !delay.callback; };
    while (!delays_.empty() && hasEnded(*delays_.begin()->second))
        delays_.erase(delays_.begin());

    std::optional<Duration> due;
    if (frame_.hasListeners())
        due = FRAME_INTERVAL * static_cast<double>(lastFrame_ + 1);
    if (!delays_.empty() && (!due || delays_.begin()->first < *due))
        due = delays_.begin()->first;
    return due;
}

void Clock::runDue() {
    const Duration time = now();
    while (!delays_.empty() && delays_.begin()->first <= time + TOLERANCE) {
        const Ref<Delay> delay = std::move(delays_.extract(delays_.begin()).mapped());
        if (std::exchange(delay->isConnected, false))
            delay->callback();
    }
    if (const long long frame = frameAt(time); frame > lastFrame_) {
        lastFrame_ = frame;
        frame_.emit();
    }
}

}
