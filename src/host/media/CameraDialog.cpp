/*
 * Runs one capture, from switching the camera on to the user's choice. Each frame replaces frame_
 * and repaints the viewfinder, and the first one unlocks the shutter, so an accepted dialog has a
 * picture to give. A failure ends the feed and clears the frame, which makes paintEvent draw the
 * notice instead.
 */
#include "host/media/CameraDialog.h"

#include "platform/core/Trace.h"

#include <QGridLayout>
#include <QPainter>

namespace brimlux::host {
namespace {

constexpr double SHARE_OF_WINDOW = 0.8;
constexpr QSize LEAST_VIEWFINDER_SIZE(240, 180);

}

CameraDialog::CameraDialog(QWidget& window, MediaPlugin& media) : QDialog(&window) {
    setWindowTitle("Camera");
    viewfinder_.setMinimumSize(LEAST_VIEWFINDER_SIZE);
    shutter_.setDefault(true);
    shutter_.setEnabled(false);
    connect(&shutter_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto grid = std::make_unique<QGridLayout>();
    grid->addWidget(&viewfinder_, 0, 0, 1, 2);
    grid->addWidget(&cancel_, 1, 0);
    grid->addWidget(&shutter_, 1, 1);
    grid->setRowStretch(0, 1);
    setLayout(grid.release());
    resize(window.size() * SHARE_OF_WINDOW);

    feed_ = media.openCamera(
        {std::bind_front(&CameraDialog::showFrame, this), std::bind_front(&CameraDialog::showFailure, this)});
}

void CameraDialog::done(int outcome) {
    // Released before QDialog::done announces the result, so frame_ no longer changes when the
    // receiver reads the photograph.
    feed_.reset();
    QDialog::done(outcome);
}

void CameraDialog::showFrame(const QImage& frame) {
    // The old frame is null only at the first arrival, so later frames do not pull the focus back
    // from Cancel.
    if (std::exchange(frame_, frame).isNull()) {
        shutter_.setEnabled(true);
        shutter_.setFocus();
    }
    update(viewfinder_.geometry());
}

void CameraDialog::showFailure(const QString& reason) {
    TRACE << "[Camera] " << reason;
    feed_.reset();
    frame_ = {};
    notice_ = "The camera is not available. Another program may be using it.";
    shutter_.setEnabled(false);
    update();
}

void CameraDialog::paintEvent(QPaintEvent* /*event*/) {
    const QRect area = viewfinder_.geometry();
    QPainter painter(this);
    painter.fillRect(area, Qt::black);
    if (frame_.isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, notice_);
        return;
    }
    // A 1920 by 1080 frame in a 640 by 480 viewfinder is drawn at 640 by 360, with black bars of
    // 60 above and below.
    QRect shown({}, frame_.size().scaled(area.size(), Qt::KeepAspectRatio));
    shown.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown, frame_);
}

}
