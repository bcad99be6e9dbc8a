/*
 * Fits a window to its screen's free area in two passes. The constructor sizes it as if it had no
 * frame. The event filter then waits until the outer and inner geometry differ, and lets fit
 * correct the size and position once.
 */
#include "host/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace brimlux::host {

WindowPlacement::WindowPlacement(QWidget& window) : window_(window) {
    window_.resize(fitted(PREFERRED_SIZE, window_.screen()->availableGeometry(), {}).size());
    window_.installEventFilter(this);
}

QRect WindowPlacement::fitted(QSize preferred, QRect available, QMargins frame) {
    const QRect room = available.marginsRemoved(frame);
    // On a 1024 by 768 screen, a frame of 4 at the sides and bottom and 30 on top leaves 1016 by
    // 734. Where the frame leaves nothing, the size stays at least 1 by 1.
    QRect area({}, preferred.boundedTo(room.size()).expandedTo({1, 1}));
    area.moveCenter(room.center());
    return area;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        const QRect inner = window_.geometry();
        const QRect outer = window_.frameGeometry();
        if (inner != outer) {
            // The resize and move in fit raise these events again, so the filter is removed first.
            window_.removeEventFilter(this);
            fit({inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom()});
        }
    }
    return QObject::eventFilter(watched, event);
}

// A window that the user or the window manager has already made to fit, or has maximised, stays as it is.
void WindowPlacement::fit(QMargins frame) {
    const QRect available = window_.screen()->availableGeometry();
    if (window_.isMaximized() || window_.isFullScreen() || available.contains(window_.frameGeometry()))
        return;
    const QRect area = fitted(window_.size(), available, frame);
    window_.resize(area.size());
    // move places the frame's corner, while area is the inner rectangle, so the frame's left and
    // top come off.
    window_.move(area.topLeft() - QPoint(frame.left(), frame.top()));
}

}
