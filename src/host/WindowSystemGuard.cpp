/*
 * Intercepts Qt's log while the application is being made. The handler is a static function, so it
 * finds its guard through the file's current pointer, which has room for one guard at a time.
 * Window system messages are held back. A fatal message ends the process with one line drawn from
 * them; otherwise the destructor replays them through the earlier handler.
 */
#include "host/WindowSystemGuard.h"

#include <cstdio>
#include <cstdlib>

namespace brimlux::host {
namespace {

WindowSystemGuard* current = nullptr;

/// Qt's categories for its window systems and their plugins.
bool isWindowSystems(const QString& category) {
    return category.startsWith("qt.qpa");
}

}

WindowSystemGuard::WindowSystemGuard(QString program) : program_(std::move(program)) {
    // onMessage relies on this pointer, so it is set before the handler is installed.
    current = this;
    earlier_ = qInstallMessageHandler(&WindowSystemGuard::onMessage);
}

WindowSystemGuard::~WindowSystemGuard() {
    // The earlier handler comes back first, so the replay below reaches it and is not held again.
    qInstallMessageHandler(earlier_);
    current = nullptr;
    for (const Held& held : held_) {
        const QByteArray category = held.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(held.type, context, held.message);
    }
}

QString WindowSystemGuard::failureLine(const QString& program, const QString& why) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString("%1: cannot open a window: no display is set (DISPLAY and WAYLAND_DISPLAY are empty)")
            .arg(program);
    // Both values go into one arg call, so a percent sign in the program's name is not taken for a
    // placeholder.
    if (!why.isEmpty())
        return QString("%1: cannot open a window: %2").arg(program, why);
    return QString("%1: cannot open a window: no display could be reached").arg(program);
}

void WindowSystemGuard::onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString category = QString::fromUtf8(context.category);
    if (type == QtFatalMsg) {
        // What Qt said first of its window system says why; its fatal message only gives advice.
        QString why;
        for (const Held& held : current->held_) {
            if (held.type != QtDebugMsg && held.type != QtInfoMsg) {
                why = held.message;
                break;
            }
        }
        std::fputs(qPrintable(failureLine(current->program_, why) + '\n'), stderr);
        std::fflush(stderr);
        // The application is half made, so nothing of it may be destroyed.
        std::_Exit(EXIT_FAILURE);
    }
    if (isWindowSystems(category)) {
        current->held_.push_back({type, category, message});
        return;
    }
    if (current->earlier_ != nullptr)
        current->earlier_(type, context, message);
    else
        std::fputs(qPrintable(message + '\n'), stderr);
}

}
