#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace brimlux::host {

/// Turns Qt's failure to reach a display, which would abort the program with a page of advice, into one
/// line on standard error and exit status 1. Lasts while the application is made; what Qt said of its
/// window system meanwhile is passed on when the guard goes, unless the program ended.
class WindowSystemGuard final {
public:
    explicit WindowSystemGuard(QString program);
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;
    ~WindowSystemGuard();

    /// The line printed where no display was reached, given why, if Qt said.
    [[nodiscard]] static QString failureLine(const QString& program, const QString& why);

private:
    struct Held {
        QtMsgType type;
        QString category;
        QString message;
    };

    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QString program_;
    QtMessageHandler earlier_;
    std::vector<Held> held_;
};

}
