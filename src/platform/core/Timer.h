#pragma once

#include "platform/core/Runtime.h"

namespace brimlux::inline platform {

/// The time since the run began.
[[nodiscard]] inline Duration now() {
    return Runtime::current().clock().now();
}

/// Runs the handler once after `delay`, unless the owner has gone by then.
template <std::derived_from<Object> Owner, class Handler>
Connection after(Duration delay, Owner& owner, Handler handler) {
    return Runtime::current().clock().schedule(delay, {owner, std::move(handler)});
}

/// Runs the handler at every frame. Frames keep the app awake: disconnect when there is nothing to do.
template <std::derived_from<Object> Owner, class Handler>
Connection everyFrame(Owner& owner, Handler handler) {
    return Runtime::current().clock().onFrame({owner, std::move(handler)});
}

/// A repeating timer, held as a member. It starts out stopped.
class Timer final : private Object {
public:
    explicit Timer(Duration interval) : interval_(interval) {}

    /// A running timer starts its period anew.
    void setInterval(Duration interval);

    [[nodiscard]] bool isRunning() const { return nextTick_.isConnected(); }
    /// Does nothing to a running timer.
    void start();
    void stop() { nextTick_.disconnect(); }

    Signal<> ticked;

private:
    void scheduleTick();

    Duration interval_;
    ScopedConnection nextTick_;
};

}
