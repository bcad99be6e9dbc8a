#include "host/OutsidePrograms.h"

#include "platform/core/Timer.h"
#include "platform/core/Trace.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// This version of the C library declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

namespace brimlux::host {
namespace {

/// What the program is started with: a session of its own, so that a signal meant for the app, such as a
/// terminal's interrupt, spares it; the signals as a shell would leave them; no input, no output, and none
/// of the app's other files.
class SpawnSettings {
public:
    SpawnSettings() {
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }

    posix_spawn_file_actions_t files{};
    posix_spawnattr_t attributes{};
};

Result<pid_t> spawn(const QString& path, const QStringList& arguments) {
    std::vector<QByteArray> words{QFile::encodeName(path)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const SpawnSettings settings;
    pid_t pid = 0;
    if (const int error =
            posix_spawn(&pid, argv[0], &settings.files, &settings.attributes, argv.data(), environ))
        return Error{QString("Cannot start %1: %2").arg(path, qt_error_string(error))};
    return pid;
}

Result<> outcomeOf(const QString& name, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    if (WIFEXITED(status))
        return Error{QString("%1 ended with %2").arg(name).arg(WEXITSTATUS(status))};
    return Error{QString("%1 was ended by signal %2").arg(name).arg(WTERMSIG(status))};
}

}

/// A program that has been started and not yet reaped.
class OutsidePrograms::Running {
public:
    Running(QString name, pid_t pid, Callback<const Result<>&> answered)
        : name(std::move(name)), pid(pid), endFile(pidfd_open(pid, 0)), answered(std::move(answered)) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        // Qt wants a notifier quiet before its file closes.
        notifier.reset();
        if (endFile >= 0)
            close(endFile);
    }

    const QString name;
    const pid_t pid;
    /// Readable once the program has ended; negative where the system cannot watch a process, and then only
    /// the patience answers.
    const int endFile;
    Callback<const Result<>&> answered;
    ScopedConnection patience;
    std::unique_ptr<QSocketNotifier> notifier;
};

OutsidePrograms::OutsidePrograms() = default;

OutsidePrograms::~OutsidePrograms() = default;

void OutsidePrograms::run(const QString& name, const QStringList& arguments,
                          Callback<const Result<>&> answered) {
    const QString path = QStandardPaths::findExecutable(name);
    const Result<pid_t> started = path.isEmpty() ? Error{"Cannot find " + name} : spawn(path, arguments);
    if (!started) {
        TRACE << "[OutsidePrograms] " << started.error().message;
        after(0ms, *this, [answered = std::move(answered), error = started.error()] { answered(error); });
        return;
    }
    Running& program = *running_.emplace_back(std::make_unique<Running>(name, *started, std::move(answered)));
    program.patience = after(PATIENCE, *this, [&program] { answer(program, {}); });
    if (program.endFile < 0)
        return;
    program.notifier = std::make_unique<QSocketNotifier>(program.endFile, QSocketNotifier::Read);
    QObject::connect(program.notifier.get(), &QSocketNotifier::activated, program.notifier.get(),
                     [this, &program] { onEnded(program); });
}

void OutsidePrograms::onEnded(Running& program) {
    int status = 0;
    const pid_t reaped = waitpid(program.pid, &status, WNOHANG);
    if (reaped == 0 || (reaped < 0 && errno == EINTR))
        return;
    // Off the list before anyone hears of it, since the answer may end these.
    const auto entry = std::ranges::find(running_, &program, &std::unique_ptr<Running>::get);
    const std::unique_ptr<Running> ended = std::move(*entry);
    running_.erase(entry);

    // Where something else of the app's has reaped it, how it ended is lost, and nothing says it failed.
    const Result<> outcome = reaped == ended->pid ? outcomeOf(ended->name, status) : Result<>();
    if (!outcome)
        TRACE << "[OutsidePrograms] " << outcome.error().message;
    answer(*ended, outcome);
}

void OutsidePrograms::answer(Running& program, const Result<>& outcome) {
    program.patience.disconnect();
    if (const auto answered = std::exchange(program.answered, {}))
        answered(outcome);
}

}
