/*
 * A record for each thread holds the processor time at which decoding must stop. The outermost
 * deadline object sets and clears it, and the static query reads it, so that code deep in a
 * decoder needs no object passed down.
 */
#include "platform/graphics/codecs/DecodeDeadline.h"

#include <ctime>

namespace brimlux::inline platform {
namespace {

using Wall = std::chrono::steady_clock;

/// The processor time that the calling thread has taken.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct Running {
    bool isRunning = false;
    std::chrono::nanoseconds until{};
    /// Before this, the thread cannot have taken all its time, however busy it was.
    Wall::time_point nextLook{};
};

thread_local Running running;

}

DecodeDeadline::DecodeDeadline(std::chrono::nanoseconds allowed) : isOuter_(!running.isRunning) {
    if (isOuter_)
        running = {true, threadTime() + allowed, Wall::now() + allowed};
}

DecodeDeadline::~DecodeDeadline() {
    if (isOuter_)
        running = {};
}

bool DecodeDeadline::hasPassed() {
    if (!running.isRunning)
        return false;
    const Wall::time_point now = Wall::now();
    if (now < running.nextLook)
        return false;
    const std::chrono::nanoseconds left = running.until - threadTime();
    if (left <= std::chrono::nanoseconds::zero())
        return true;
    // The thread gains no more time than the wall clock does: with 10 s allowed and 4 s used after
    // 10 s, the next look waits until 16 s.
    running.nextLook = now + left;
    return false;
}

}
