#include "app/Brimlux.h"
#include "app/MainModel.h"
#include "host/ClockDriver.h"
#include "host/CommandLine.h"
#include "host/DesktopDevice.h"
#include "host/SignalWatch.h"
#include "host/StageWindow.h"
#include "host/WindowPlacement.h"
#include "host/WindowSystemGuard.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace brimlux;

/// Makes an interrupt or a request to stop close the window, so that the app ends as it does then. Lasts
/// while the answer does.
std::vector<std::shared_ptr<host::SignalWatch>> closeOnStop(QWidget& window, Object& listener) {
    std::vector<std::shared_ptr<host::SignalWatch>> watches;
    for (const int signal : {SIGINT, SIGTERM}) {
        // A shell has a job that it starts in the background ignore interrupts, and so does the app.
        if (host::SignalWatch::isIgnored(signal))
            continue;
        Result<std::shared_ptr<host::SignalWatch>> watch = host::SignalWatch::of(signal);
        if (!watch) {
            TRACE << "[Brimlux] " << watch.error().message;
            continue;
        }
        (*watch)->heard.connect(listener, [&window] {
            window.close();
            // Another window of the app's, such as a sign-in page, may still be open.
            QApplication::quit();
        });
        watches.push_back(std::move(*watch));
    }
    return watches;
}

/// The arguments as they came, before Qt takes its own options out.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

}

int main(int argc, char** argv) {
    const QStringList arguments = argumentsOf(argc, argv);
    const QString program = arguments.value(0, "brimlux").section('/', -1);
    switch (host::requestOf(arguments)) {
    case host::CommandLineRequest::printHelp:
        std::fputs(qPrintable(host::helpText(program)), stdout);
        return 0;
    case host::CommandLineRequest::printVersion:
        std::fputs(qPrintable(QString("Brimlux %1\n").arg(app::MainModel::versionNumber())), stdout);
        return 0;
    case host::CommandLineRequest::run:
        break;
    }

    std::optional<host::WindowSystemGuard> guard(std::in_place, program);
    const QApplication application(argc, argv);
    guard.reset();
    QApplication::setApplicationName("brimlux");
    QApplication::setApplicationDisplayName("Brimlux");
    QApplication::setDesktopFileName("brimlux");

    Runtime runtime(QRandomGenerator::system()->generate64());
    host::ClockDriver clockDriver(runtime.clock());
    Stage& stage = Stage::current();
    host::StageWindow window(stage);
    host::WindowPlacement placement(window);
    host::DesktopDevice device(window);

    Object stopListener;
    const auto stopSignals = closeOnStop(window, stopListener);

    stage.add<app::Brimlux>(host::launchPathOf(QApplication::arguments(), QDir::currentPath()));
    window.show();
    const int status = QApplication::exec();

    // The app goes before the device and the window that it uses.
    stage.close();
    return status;
}
