#include "host/OutsidePrograms.h"

#include "host/SignalWatch.h"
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

/// The environment as the program started, before the app set variables for its own libraries (its web
/// engine's drawing and sandbox) that would change how the user's programs run. Taken while statics are
/// made, before anything of the app runs.
class StartingEnvironment {
public:
    StartingEnvironment() {
        for (char** variable = environ; *variable != nullptr; ++variable)
            variables_.emplace_back(*variable);
    }

    /// Valid while this lives; the strings are never changed.
    [[nodiscard]] std::vector<char*> pointers() const {
        std::vector<char*> pointers;
        pointers.reserve(variables_.size() + 1);
        for (const QByteArray& variable : variables_)
            pointers.push_back(const_cast<char*>(variable.constData()));
        pointers.push_back(nullptr);
        return pointers;
    }

private:
    std::vector<QByteArray> variables_;
};

const StartingEnvironment startingEnvironment;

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
    const std::vector<char*> environment = startingEnvironment.pointers();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, argv[0], &settings.files, &settings.attributes, argv.data(),
                                      environment.data()))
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
    Running(QString name, pid_t pid, int endFile, Callback<const Result<>&> answered)
        : name(std::move(name)), pid(pid), endFile(endFile), answered(std::move(answered)) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        // Qt wants a notifier quiet before its file closes.
        notifier.reset();
        if (endFile >= 0)
            close(endFile);
    }

    /// How the program ended, once it has, and then it is reaped; nothing while it runs.
    [[nodiscard]] std::optional<Result<>> reap() const {
        int status = 0;
        pid_t reaped = 0;
        do
            reaped = waitpid(pid, &status, WNOHANG);
        while (reaped < 0 && errno == EINTR);
        if (reaped == 0)
            return std::nullopt;
        // Where something else of the app's has reaped it, how it ended is lost, and nothing says it failed.
        return reaped == pid ? outcomeOf(name, status) : Result<>();
    }

    const QString name;
    const pid_t pid;
    /// Readable once the program has ended; negative where the system cannot watch a process, and then the
    /// child signal tells.
    const int endFile;
    Callback<const Result<>&> answered;
    ScopedConnection patience;
    std::unique_ptr<QSocketNotifier> notifier;
};

OutsidePrograms::OutsidePrograms(ProcessFileOpener openProcessFile) : openProcessFile_(openProcessFile) {}

OutsidePrograms::~OutsidePrograms() = default;

std::optional<QString> OutsidePrograms::find(const QString& name) {
    if (QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
        return path;
    return std::nullopt;
}

int OutsidePrograms::openPidfd(pid_t pid) {
    return pidfd_open(pid, 0);
}

void OutsidePrograms::run(const QString& name, const QStringList& arguments,
                          Callback<const Result<>&> answered) {
    const std::optional<QString> path = find(name);
    const Result<pid_t> started = path ? spawn(*path, arguments) : Error{"Cannot find " + name};
    if (!started) {
        TRACE << "[OutsidePrograms] " << started.error().message;
        after(0ms, *this, [answered = std::move(answered), error = started.error()] { answered(error); });
        return;
    }
    Running& program = *running_.emplace_back(
        std::make_unique<Running>(name, *started, openProcessFile_(*started), std::move(answered)));
    program.patience = after(PATIENCE, *this, [&program] { answer(program, {}); });
    if (program.endFile < 0) {
        watchChildSignal();
        // The program may have ended before the signal was watched.
        after(0ms, *this, &OutsidePrograms::onEnded);
        return;
    }
    program.notifier = std::make_unique<QSocketNotifier>(program.endFile, QSocketNotifier::Read);
    QObject::connect(program.notifier.get(), &QSocketNotifier::activated, program.notifier.get(),
                     [this] { onEnded(); });
}

void OutsidePrograms::watchChildSignal() {
    if (childSignal_)
        return;
    Result<std::shared_ptr<SignalWatch>> watch = SignalWatch::of(SIGCHLD);
    if (!watch) {
        TRACE << "[OutsidePrograms] " << watch.error().message;
        return;
    }
    childSignal_ = std::move(*watch);
    childEnded_ = childSignal_->heard.connect(*this, &OutsidePrograms::onEnded);
}

void OutsidePrograms::onEnded() {
    // Off the list before anyone hears of it, since an answer may end these.
    std::vector<std::pair<std::unique_ptr<Running>, Result<>>> ended;
    for (auto program = running_.begin(); program != running_.end();) {
        if (std::optional<Result<>> outcome = (*program)->reap()) {
            ended.emplace_back(std::move(*program), std::move(*outcome));
            program = running_.erase(program);
        } else {
            ++program;
        }
    }
    for (auto& [program, outcome] : ended) {
        if (!outcome)
            TRACE << "[OutsidePrograms] " << outcome.error().message;
        answer(*program, outcome);
    }
}

void OutsidePrograms::answer(Running& program, const Result<>& outcome) {
    program.patience.disconnect();
    if (const auto answered = std::exchange(program.answered, {}))
        answered(outcome);
}

}
