#pragma once

#include "host/plugins/MediaPlugin.h"

#include <QDialog>
#include <QPushButton>

namespace brimlux::host {

/// The capture screen: a viewfinder over a shutter. It is accepted when a photograph is taken, and the camera
/// is on only until it closes.
class CameraDialog final : public QDialog {
public:
    CameraDialog(QWidget& window, MediaPlugin& media);

    /// What the viewfinder showed last.
    [[nodiscard]] const QImage& photograph() const { return frame_; }

    void done(int outcome) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(const QImage& frame);
    void showFailure(const QString& reason);

    QImage frame_;
    QString notice_ = "Starting the camera...";
    QWidget viewfinder_{this};
    QPushButton cancel_{"Cancel", this};
    QPushButton shutter_{"Take Photo", this};
    std::unique_ptr<MediaPlugin::Feed> feed_;
};

}
