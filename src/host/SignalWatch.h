#pragma once

#include "platform/core/Result.h"
#include "platform/core/Signal.h"

#include <memory>

class QSocketNotifier;

namespace brimlux::host {

/// Hears a signal of the process, such as a request to stop or a child's end, on the event loop, where
/// anything may be done.
///
/// The handler only writes a byte to a pipe that a notifier reads, after running the handler that was there
/// before, if any. Signals that come close together may be heard as one; a child that only stopped or went
/// on is not heard. While no watch of a signal lives, the signal is handled as it was before.
class SignalWatch final {
public:
    /// The watch of that signal, shared by all that hold it. Needs the application to exist.
    [[nodiscard]] static Result<std::shared_ptr<SignalWatch>> of(int signal);

    /// Whether the signal was ignored before any watch, as a shell has a background job ignore an interrupt.
    [[nodiscard]] static bool isIgnored(int signal);

    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    ~SignalWatch();

    Signal<> heard;

private:
    SignalWatch(int signal, int readEnd);
    void onReadable();

    const int signal_;
    const int readEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}
