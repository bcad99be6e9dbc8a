#include "host/OutsidePrograms.h"

#include "host/DesktopDevice.h"
#include "host/DesktopSharing.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/wait.h>

#include <csignal>

namespace brimlux::host {
namespace {

using enum SocialSharing::MailOutcome;

/// Sets an environment variable while it exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name), before_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() { qputenv(name_, before_); }

private:
    const char* name_;
    QByteArray before_;
};

/// Whether that process exists and has not ended.
bool isRunning(pid_t pid) {
    QFile status(QString("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The state follows the program's name, which is in brackets.
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

class OutsideProgramsTest : public testing::Test {
protected:
    ~OutsideProgramsTest() override {
        for (const pid_t pid : left_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    /// Installs a program of that body as the only one of its name on the path, which holds nothing else.
    void install(const QString& name, const QString& script) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(replaceFile(path, "#!/bin/sh\n" + script.toUtf8()));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    /// A program body that writes its process id beside itself, then waits a minute.
    static QString lingering() {
        return "echo $$ >\"$0.new\"\n/bin/mv \"$0.new\" \"$0.pid\"\nexec /bin/sleep 60\n";
    }

    /// The process id that the program of that name wrote, once it has; it is killed at the end of the test.
    pid_t awaitProcessOf(const QString& name) {
        const QString path = folder.filePath(name + ".pid");
        QFileSystemWatcher watcher({folder.path()});
        test::processEventsUntil([&] { return QFile::exists(path); });
        const pid_t pid = readFile(path)->trimmed().toInt();
        QFile::remove(path);
        left_.push_back(pid);
        return pid;
    }

    /// Waits for an answer that may come through Qt or through a delay of the clock.
    void awaitAnswer(const std::function<bool()>& isAnswered) {
        test::processEventsUntil([&] {
            runtime.clock().advance(0ms);
            return isAnswered();
        });
    }

    void compose(DesktopSharing& sharing) {
        outcome.reset();
        sharing.composeMail({}, {}, *Bitmap::create({4, 3}),
                            {listener, [this](SocialSharing::MailOutcome ended) { outcome = ended; }});
    }

    Runtime runtime;
    const QTemporaryDir folder;
    const QByteArray startingPath = qgetenv("PATH");
    const ScopedVariable path{"PATH", folder.path()};
    const ScopedVariable cache{"XDG_CACHE_HOME", folder.path()};
    /// Hears the answers, and outlives the facilities as a command would.
    Object listener;
    std::optional<SocialSharing::MailOutcome> outcome;

private:
    std::vector<pid_t> left_;
};

TEST_F(OutsideProgramsTest, TheMailProgramGetsThePictureAndTheTextsAsTheyAre) {
    EXPECT_FALSE(DesktopSharing().canComposeMail());
    install("xdg-email", "printf '%s\\n' \"$@\" end >\"$0.log\"\n");
    DesktopSharing sharing;
    const QString subject = "Look; $(exit) 'here'";
    sharing.composeMail(subject, {}, *Bitmap::create({40, 30}),
                        {listener, [this](SocialSharing::MailOutcome ended) { outcome = ended; }});
    awaitAnswer([this] { return outcome.has_value(); });
    EXPECT_EQ(outcome, Saved);

    const QStringList arguments =
        QString(*readFile(folder.filePath("xdg-email.log"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_THAT(arguments,
                testing::ElementsAre("--utf8", "--attach", testing::_, "--subject", subject, "end"));
    EXPECT_EQ((*decodePicture(*readFile(arguments[2])))->size(), QSize(40, 30));
}

TEST_F(OutsideProgramsTest, AMailProgramThatFailsOrCannotStartIsAFailure) {
    install("xdg-email", "echo 'xdg-email: no method available' >&2\nexit 3\n");
    DesktopSharing sharing;
    compose(sharing);
    awaitAnswer([this] { return outcome.has_value(); });
    EXPECT_EQ(outcome, Failed);

    QFile::remove(folder.filePath("xdg-email"));
    compose(sharing);
    awaitAnswer([this] { return outcome.has_value(); });
    EXPECT_EQ(outcome, Failed);
}

TEST_F(OutsideProgramsTest, AMailProgramThatKeepsRunningHasOpenedAndOutlivesTheApp) {
    install("xdg-email", lingering());
    auto sharing = std::make_unique<DesktopSharing>();
    compose(*sharing);
    const pid_t composer = awaitProcessOf("xdg-email");
    runtime.clock().advance(2900ms);
    EXPECT_FALSE(outcome);
    runtime.clock().advance(100ms);
    EXPECT_EQ(outcome, Saved);

    // The app quits while the second composer is still open: nobody hears of it, and the user may finish.
    compose(*sharing);
    const pid_t unanswered = awaitProcessOf("xdg-email");
    sharing.reset();
    runtime.clock().advance(OutsidePrograms::PATIENCE);
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(isRunning(composer));
    EXPECT_TRUE(isRunning(unanswered));
}

/// Stands in for a system that gives no process file.
int noProcessFile(pid_t /*pid*/) {
    errno = ENOSYS;
    return -1;
}

TEST_F(OutsideProgramsTest, HowAProgramEndsIsHeardAndItIsReapedWithOrWithoutAProcessFile) {
    struct Case {
        const char* watch;
        OutsidePrograms::ProcessFileOpener opener;
        int exitCode;
    };
    for (const Case& each :
         {Case{"process file", nullptr, 0}, Case{"process file", nullptr, 3},
          Case{"child signal", &noProcessFile, 0}, Case{"child signal", &noProcessFile, 3}}) {
        SCOPED_TRACE(testing::Message() << each.watch << ", exit " << each.exitCode);
        install("tool", QString("echo $$ >\"$0.pid\"\nexit %1\n").arg(each.exitCode));
        const auto programs = each.opener ? std::make_unique<OutsidePrograms>(each.opener)
                                          : std::make_unique<OutsidePrograms>();
        std::optional<Result<>> answer;
        programs->run("tool", {}, {listener, [&](const Result<>& ended) { answer = ended; }});
        // No patience passes on the clock, so only the end itself can answer: a program that ends before the
        // child signal is watched is looked for once the clock moves on.
        awaitAnswer([&] { return answer.has_value(); });
        EXPECT_EQ(bool(*answer), each.exitCode == 0);
        const pid_t pid = readFile(folder.filePath("tool.pid"))->trimmed().toInt();
        EXPECT_FALSE(QFile::exists(QString("/proc/%1").arg(pid))) << "the program is left a zombie";
    }
}

TEST_F(OutsideProgramsTest, AProgramGetsTheEnvironmentThatTheAppStartedWith) {
    // As the web engine sets for itself, and no program of the user's should inherit.
    const ScopedVariable setByTheApp{"BRIMLUX_SET_WHILE_RUNNING", "1"};
    install("tool", "/usr/bin/env >\"$0.env\"\n");
    OutsidePrograms programs;
    std::optional<Result<>> answer;
    programs.run("tool", {}, {listener, [&](const Result<>& ended) { answer = ended; }});
    awaitAnswer([&] { return answer.has_value(); });

    const QList<QByteArray> environment = readFile(folder.filePath("tool.env"))->split('\n');
    EXPECT_TRUE(environment.contains("PATH=" + startingPath));
    EXPECT_FALSE(environment.contains("BRIMLUX_SET_WHILE_RUNNING=1"));
}

TEST_F(OutsideProgramsTest, ALinkGoesToTheHandlerAsItIsAndAHandlerThatFailsIsHeardOf) {
    QWidget window;
    DesktopDevice device(window);
    const auto open = [&](const QUrl& url) {
        std::optional<Result<>> answer;
        device.openUrl(url, {listener, [&](const Result<>& opened) { answer = opened; }});
        awaitAnswer([&] { return answer.has_value(); });
        return bool(*answer);
    };
    const QUrl mail("mailto:help@example.org?subject=Hi;$(exit)%20'there'");
    EXPECT_FALSE(open(mail)) << "there is no handler";

    install("xdg-open", "printf '%s\\n' \"$@\" end >\"$0.log\"\n");
    EXPECT_TRUE(open(mail));
    EXPECT_EQ(*readFile(folder.filePath("xdg-open.log")),
              "mailto:help@example.org?subject=Hi;$(exit)%20'there'\nend\n");
    EXPECT_FALSE(open(QUrl("no scheme")));

    install("xdg-open", "echo 'xdg-open: no method available' >&2\nexit 3\n");
    EXPECT_FALSE(open(mail));
}

}
}
