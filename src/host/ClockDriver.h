#pragma once

#include "platform/core/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace brimlux::host {

/// Runs a clock in real time, waking the process only when something is due.
class ClockDriver final : public Object {
public:
    explicit ClockDriver(Clock& clock);
    ~ClockDriver() override;

private:
    void arm();

    Clock& clock_;
    QElapsedTimer sinceStart_;
    QTimer alarm_;
};

}
