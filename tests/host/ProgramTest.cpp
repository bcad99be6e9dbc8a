/*
 * Starts the real program as a child process and judges it by its exit code and by what it writes
 * to its two output streams. The run helper builds the child's environment, waits for it to end
 * and packs the results into an Outcome, which the tests compare with tables of cases. Help and
 * version must work with no display set, while a normal start without a usable display must fail
 * with a short message.
 */
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace brimlux::host {
namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

/// Runs the program with those arguments, where that display is set, or none.
Outcome run(const QStringList& arguments, const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A display or platform plugin inherited from the desktop or build machine would decide the
    // result, so these go before the case's own display is set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(BRIMLUX_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(60'000));
    // A crash becomes -1, so it can't pass for the exit code 1 that a refused start is expected to
    // give.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(ProgramTest, PrintsItsHelpOrVersionAndExitsWithOrWithoutADisplay) {
    struct Case {
        QStringList arguments;
        const char* output;
    };
    const Case cases[] = {
        {{"--help"}, R"(^Usage: brimlux \[PICTURE\]\n)"},
        {{"-h"}, R"(^Usage: brimlux \[PICTURE\]\n)"},
        {{"photo.jpg", "--version"}, R"(^Brimlux \d+\.\d+\.\d+\n$)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        const Outcome outcome = run(test.arguments, {});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(outcome.out.contains(QRegularExpression(test.output))) << outcome.out.toStdString();
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(ProgramTest, SaysInOneLineThatItCannotOpenAWindowWithoutADisplay) {
    struct Case {
        const char* display;
        const char* reason;
    };
    // A display number that no server here answers to.
    const Case cases[] = {{"", "no display is set"}, {":4093", ":4093"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.display);
        const Outcome outcome = run({}, test.display);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.err.startsWith("brimlux: cannot open a window: ")) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(test.reason)) << outcome.err.toStdString();
        // Counting line breaks over the whole error stream also catches extra warnings printed
        // beside the program's own message.
        EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
    }
}

}
}
