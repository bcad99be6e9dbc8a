#include "app/Brimlux.h"
#include "host/ClockDriver.h"
#include "host/CommandLine.h"
#include "host/DesktopDevice.h"
#include "host/StageWindow.h"
#include "host/WindowPlacement.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>

int main(int argc, char** argv) {
    using namespace brimlux;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("brimlux");
    QApplication::setApplicationDisplayName("Brimlux");
    QApplication::setDesktopFileName("brimlux");

    Runtime runtime(QRandomGenerator::system()->generate64());
    host::ClockDriver clockDriver(runtime.clock());
    Stage& stage = Stage::current();
    host::StageWindow window(stage);
    host::WindowPlacement placement(window);
    host::DesktopDevice device(window);

    stage.add<app::Brimlux>(
        host::launchPathOf(QApplication::arguments(), QDir::currentPath()).value_or(QString()));
    window.show();
    const int status = QApplication::exec();

    // The app goes before the device and the window that it uses.
    stage.close();
    return status;
}
