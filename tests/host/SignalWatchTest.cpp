/*
 * Checks how a SignalWatch takes over a signal's action, reports the signal through the event loop
 * and hands the action back. The tests change the real actions of this process, so ScopedAction
 * saves the current one first and restores it last, after the watch declared later has gone.
 * Handlers installed before the watch count their runs in earlierRan, which shows whether the
 * watch still calls them. Child signals are queued by hand with a chosen code, so no child process
 * is needed.
 */
#include "host/SignalWatch.h"

#include "platform/core/Runtime.h"
#include "support/LoopbackServer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace brimlux::host {
namespace {

/// How often the earlier handler of the test's signal ran.
volatile sig_atomic_t earlierRan = 0;

void countPlain(int /*signal*/) {
    earlierRan = earlierRan + 1;
}

// Counts a run just when the information arrived, so a watch that called this handler without
// passing it on would fail the test.
void countWithInfo(int /*signal*/, siginfo_t* info, void* /*context*/) {
    if (info != nullptr)
        earlierRan = earlierRan + 1;
}

/// Puts a signal's action back as it was when the test began.
class ScopedAction {
public:
    // With a null new action, sigaction reads the present one into before_ and changes nothing.
    explicit ScopedAction(int signal) : signal_(signal) { sigaction(signal, nullptr, &before_); }
    ~ScopedAction() { sigaction(signal_, &before_, nullptr); }

    ScopedAction(const ScopedAction&) = delete;
    ScopedAction& operator=(const ScopedAction&) = delete;

    // The handler's type picks the overload. SIG_DFL and SIG_IGN have this one-argument type, so
    // they come here too.
    static void set(int signal, void (*handler)(int), int flags) {
        struct sigaction action {};
        action.sa_handler = handler;
        action.sa_flags = flags;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }

    static void set(int signal, void (*handler)(int, siginfo_t*, void*), int flags) {
        struct sigaction action {};
        action.sa_sigaction = handler;
        // SA_SIGINFO makes the kernel call the three-argument handler, so it is added whatever
        // flags the caller gives.
        action.sa_flags = flags | SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }

    static struct sigaction current(int signal) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        return action;
    }

private:
    int signal_;
    struct sigaction before_ {};
};

/// Sends this thread a child's signal with that code, which the kernel lets a process send itself.
void sendChildSignal(int code) {
    siginfo_t info{};
    info.si_signo = SIGCHLD;
    info.si_code = code;
    info.si_pid = getpid();
    // The signal is aimed at the calling thread, so if it isn't blocked its handler has run by the
    // time the call returns. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(syscall(SYS_rt_tgsigqueueinfo, getpid(), gettid(), SIGCHLD, &info), 0);
}

TEST(SignalWatchTest, RunsTheEarlierHandlerWhereThereIsOneAndPutsItBackAfter) {
    const Runtime runtime;
    struct Case {
        const char* name;
        void (*prepare)();
        int runsOfEarlier;
    };
    const Case cases[] = {
        {"default", [] { ScopedAction::set(SIGUSR1, SIG_DFL, 0); }, 0},
        {"ignored", [] { ScopedAction::set(SIGUSR1, SIG_IGN, 0); }, 0},
        {"plain handler", [] { ScopedAction::set(SIGUSR1, &countPlain, 0); }, 1},
        {"handler with information", [] { ScopedAction::set(SIGUSR1, &countWithInfo, 0); }, 1},
        // The kernel puts the default back when such a handler runs, and leaves SA_SIGINFO set.
        {"handler that has reset itself",
         [] {
             ScopedAction::set(SIGUSR1, &countWithInfo, SA_RESETHAND);
             // This run uses up the handler: the action is now the default, yet its flags still
             // announce a three-argument handler. A watch that went by the flags alone would call
             // a null pointer.
             raise(SIGUSR1);
         },
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ScopedAction restore(SIGUSR1);
        test.prepare();
        // Reset after prepare, because the last case has already counted one run there.
        earlierRan = 0;
        const struct sigaction earlier = ScopedAction::current(SIGUSR1);
        {
            // The inner scope drops the watch before the action is read again below.
            Result<std::shared_ptr<SignalWatch>> watch = SignalWatch::of(SIGUSR1);
            ASSERT_TRUE(watch);
            Object listener;
            int heard = 0;
            (*watch)->heard.connect(listener, [&heard] { ++heard; });
            raise(SIGUSR1);
            test::processEventsUntil([&heard] { return heard > 0; });
            EXPECT_EQ(earlierRan, test.runsOfEarlier);
        }
        const struct sigaction after = ScopedAction::current(SIGUSR1);
        // On Linux both kinds of handler share the same storage, so this comparison covers the
        // three-argument ones too.
        EXPECT_EQ(after.sa_handler, earlier.sa_handler);
        EXPECT_EQ(after.sa_flags, earlier.sa_flags);
    }
}

TEST(SignalWatchTest, SaysWhetherASignalWasIgnoredBeforeItWasWatched) {
    const Runtime runtime;
    const ScopedAction restore(SIGUSR2);
    ScopedAction::set(SIGUSR2, SIG_DFL, 0);
    EXPECT_FALSE(SignalWatch::isIgnored(SIGUSR2));
    ScopedAction::set(SIGUSR2, SIG_IGN, 0);
    EXPECT_TRUE(SignalWatch::isIgnored(SIGUSR2));
    const Result<std::shared_ptr<SignalWatch>> watch = SignalWatch::of(SIGUSR2);
    ASSERT_TRUE(watch);
    // The watch has replaced the ignoring action by now, so the answer has to come from what it
    // remembers of the earlier one.
    EXPECT_TRUE(SignalWatch::isIgnored(SIGUSR2));
}

TEST(SignalWatchTest, HearsAChildEndAndNotItsStopsOrContinues) {
    const Runtime runtime;
    const ScopedAction restore(SIGCHLD);
    ScopedAction::set(SIGCHLD, SIG_DFL, 0);
    Result<std::shared_ptr<SignalWatch>> watch = SignalWatch::of(SIGCHLD);
    ASSERT_TRUE(watch);
    EXPECT_NE(ScopedAction::current(SIGCHLD).sa_flags & SA_NOCLDSTOP, 0);
    Object listener;
    int heard = 0;
    (*watch)->heard.connect(listener, [&heard] { ++heard; });

    // SA_NOCLDSTOP keeps the kernel from raising these for real children, but not from delivering
    // queued ones. They therefore reach the handler and test its own look at the code.
    sendChildSignal(CLD_STOPPED);
    sendChildSignal(CLD_CONTINUED);
    // Gives a wrongly reported stop the chance to arrive before the zero is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 0);
    sendChildSignal(CLD_EXITED);
    test::processEventsUntil([&heard] { return heard > 0; });
    EXPECT_EQ(heard, 1);
}

TEST(SignalWatchTest, LeavesChildStopsToAnEarlierHandlerThatAskedForThem) {
    const Runtime runtime;
    const ScopedAction restore(SIGCHLD);
    // Flags without SA_NOCLDSTOP mean that this handler wants to hear of stops, so the watch must
    // not set that flag for it.
    ScopedAction::set(SIGCHLD, &countWithInfo, 0);
    const Result<std::shared_ptr<SignalWatch>> watch = SignalWatch::of(SIGCHLD);
    ASSERT_TRUE(watch);
    EXPECT_EQ(ScopedAction::current(SIGCHLD).sa_flags & SA_NOCLDSTOP, 0);
    earlierRan = 0;
    sendChildSignal(CLD_STOPPED);
    EXPECT_EQ(earlierRan, 1);
}

}
}
