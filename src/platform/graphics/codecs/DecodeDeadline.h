#pragma once

#include <chrono>

namespace brimlux::inline platform {

/// Bounds the processor time that decoding one picture may take on its thread: a file that takes longer than
/// any photograph needs, even on a slow phone, is refused, whatever makes it slow. It counts the thread's own
/// time, so that a busy machine does not refuse a sound file.
///
/// The first deadline begun on a thread holds there until it ends, and one begun within it changes nothing:
/// so a caller may set a tighter one around a decode than the decode sets for itself.
class DecodeDeadline {
public:
    /// Far more than any photograph takes.
    static constexpr std::chrono::seconds MOST_TIME{10};

    explicit DecodeDeadline(std::chrono::nanoseconds allowed = MOST_TIME);
    DecodeDeadline(const DecodeDeadline&) = delete;
    DecodeDeadline& operator=(const DecodeDeadline&) = delete;
    ~DecodeDeadline();

    /// Whether the deadline of the calling thread has passed; false where none is running. Cheap enough to
    /// ask for every row: the thread's time is a call into the system, so it is read only once the wall
    /// clock, which runs at least as fast, says that the time may be up.
    [[nodiscard]] static bool hasPassed();

private:
    bool isOuter_;
};

}
