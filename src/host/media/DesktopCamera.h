#pragma once

#include "platform/device/Facilities.h"

#include <QTemporaryDir>

class QImage;
class QWidget;

namespace brimlux::host {

class MediaPlugin;

/// Takes photographs with the computer's camera. The last one is kept in a private file until the program
/// ends.
class DesktopCamera final : public PictureSource {
public:
    /// Without `media`, the installed plugin is loaded for the first photograph.
    explicit DesktopCamera(QWidget& window, MediaPlugin* media = nullptr) : window_(window), media_(media) {}

    /// Whether a camera is plugged in and the plugin is installed. Asks the kernel and loads nothing.
    [[nodiscard]] static bool isPresent();

    [[nodiscard]] bool hasPermission() const override { return true; }
    void requestPermission(Callback<bool> answered) override;
    void pick(PathCallback picked) override;

private:
    [[nodiscard]] QString store(const QImage& photograph);

    QWidget& window_;
    MediaPlugin* media_;
    std::optional<QTemporaryDir> folder_;
};

}
