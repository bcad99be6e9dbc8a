#include "host/SignalWatch.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace brimlux::host {
namespace {

/// What is kept of one signal for the whole run. The handler, which may run on any thread at any moment,
/// reads only `earlier` and `writeEnd`, which change only while it is not installed; the rest belongs to
/// the main thread.
struct Handling {
    /// Made once and never closed, since a handler may be writing to it.
    int readEnd = -1;
    int writeEnd = -1;
    struct sigaction earlier {};
    /// Stays set where another handler was put over this one, which may call it still.
    bool isInstalled = false;
    std::weak_ptr<SignalWatch> watch;
};

std::array<Handling, NSIG> handlings;

/// Whether an action runs a function. The kernel leaves SA_SIGINFO set when SA_RESETHAND puts the default
/// back, so the flags alone do not say.
bool isFunction(const struct sigaction& action) {
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

/// A child that stopped or went on has not ended, and is no news to a watch.
bool isNews(int signal, const siginfo_t* info) {
    return signal != SIGCHLD || info == nullptr ||
           (info->si_code != CLD_STOPPED && info->si_code != CLD_CONTINUED);
}

void onSignal(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    const struct sigaction& earlier = handlings[signal].earlier;
    if (isFunction(earlier)) {
        if ((earlier.sa_flags & SA_SIGINFO) != 0)
            earlier.sa_sigaction(signal, info, context);
        else
            earlier.sa_handler(signal);
    }
    if (isNews(signal, info)) {
        // When the pipe is full, it already says that the signal came.
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(handlings[signal].writeEnd, &byte, 1);
    }
    errno = savedErrno;
}

bool isOurs(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return (current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == &onSignal;
}

void drain(int readEnd) {
    std::array<char, 64> bytes{};
    while (read(readEnd, bytes.data(), bytes.size()) > 0) {
    }
}

}

Result<std::shared_ptr<SignalWatch>> SignalWatch::of(int signal) {
    if (signal <= 0 || signal >= NSIG)
        return Error{QString("There is no signal %1").arg(signal)};
    Handling& handling = handlings[signal];
    if (auto watch = handling.watch.lock())
        return watch;

    if (handling.writeEnd < 0) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
            return Error{"Cannot make a pipe for signals: " + qt_error_string(errno)};
        handling.readEnd = ends[0];
        handling.writeEnd = ends[1];
    }
    // What came while nobody watched is not news.
    drain(handling.readEnd);
    if (!handling.isInstalled) {
        // The earlier action is in place before ours, since ours may run as soon as it is installed.
        if (sigaction(signal, nullptr, &handling.earlier) != 0)
            return Error{
                QString("Cannot read how signal %1 is handled: %2").arg(signal).arg(qt_error_string(errno))};
        struct sigaction action {};
        action.sa_sigaction = &onSignal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        // Stops and continues of children are asked for only where an earlier handler asked for them.
        if (signal == SIGCHLD &&
            (!isFunction(handling.earlier) || (handling.earlier.sa_flags & SA_NOCLDSTOP) != 0))
            action.sa_flags |= SA_NOCLDSTOP;
        sigemptyset(&action.sa_mask);
        if (sigaction(signal, &action, nullptr) != 0)
            return Error{QString("Cannot handle signal %1: %2").arg(signal).arg(qt_error_string(errno))};
        handling.isInstalled = true;
    }

    std::shared_ptr<SignalWatch> watch(new SignalWatch(signal, handling.readEnd));
    handling.watch = watch;
    return watch;
}

bool SignalWatch::isIgnored(int signal) {
    if (signal <= 0 || signal >= NSIG)
        return false;
    const Handling& handling = handlings[signal];
    struct sigaction current {};
    if (handling.isInstalled)
        current = handling.earlier;
    else if (sigaction(signal, nullptr, &current) != 0)
        return false;
    return current.sa_handler == SIG_IGN;
}

SignalWatch::SignalWatch(int signal, int readEnd)
    : signal_(signal), readEnd_(readEnd),
      notifier_(std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read)) {
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { onReadable(); });
}

SignalWatch::~SignalWatch() {
    Handling& handling = handlings[signal_];
    if (isOurs(signal_)) {
        sigaction(signal_, &handling.earlier, nullptr);
        handling.isInstalled = false;
    }
}

void SignalWatch::onReadable() {
    drain(readEnd_);
    heard.emit();
}

}
