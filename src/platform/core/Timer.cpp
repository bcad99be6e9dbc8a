#include "platform/core/Timer.h"

namespace brimlux::inline platform {

void Timer::setInterval(Duration interval) {
    interval_ = interval;
    if (isRunning())
        scheduleTick();
}

void Timer::start() {
    if (!isRunning())
        scheduleTick();
}

void Timer::scheduleTick() {
    nextTick_ = after(interval_, static_cast<Object&>(*this), [this] {
        // A listener may stop or destroy the timer, so the next tick is set first.
        scheduleTick();
        ticked.emit();
    });
}

}
