/*
 * Feeds a clock with elapsed real time and keeps one single-shot timer set for its next due
 * moment, set again after each run and each rescheduling.
 */
#include "host/ClockDriver.h"

namespace brimlux::host {

ClockDriver::ClockDriver(Clock& clock) : clock_(clock) {
    sinceStart_.start();
    clock_.follow([this] { return std::chrono::nanoseconds(sinceStart_.nsecsElapsed()); });
    clock_.rescheduled.connect(*this, &ClockDriver::arm);

    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] {
        clock_.runDue();
        arm();
    });
    arm();
}

ClockDriver::~ClockDriver() {
    clock_.follow(nullptr);
}

void ClockDriver::arm() {
    // Rounded up, as a wait cut to whole milliseconds would end before the moment is due; an
    // overdue one waits 0.
    if (const auto due = clock_.nextDue())
        alarm_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - clock_.now()), 0ms));
    else
        alarm_.stop();
}

}
