#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace brimlux::host {

/// Puts the first window on its screen as large as it likes to be, with its frame inside the area that the
/// panels leave free. A window manager frames a window only once it is shown, so the window is fitted again
/// when its frame is first known. All measures are logical pixels, as the screen and the window give them.
class WindowPlacement final : public QObject {
public:
    static constexpr QSize PREFERRED_SIZE{1280, 800};

    /// Sizes the window for its screen, and watches it until its frame is known.
    explicit WindowPlacement(QWidget& window);

    /// The window's own area: the preferred size, cut to what the frame leaves of the available area, and
    /// centred in it.
    [[nodiscard]] static QRect fitted(QSize preferred, QRect available, QMargins frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit(QMargins frame);

    QWidget& window_;
};

}
