#pragma once

#include "platform/device/Facilities.h"

class QWidget;

namespace brimlux::host {

/// The system's file dialogs: the desktop's gallery and its save-file browser. They block the window's
/// input but not the clock.
class FileDialogs final : public PictureSource {
public:
    explicit FileDialogs(QWidget& window);

    [[nodiscard]] bool hasPermission() const override { return true; }
    void requestPermission(Callback<bool> answered) override;
    void pick(PathCallback picked) override;

    void browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen);

private:
    QWidget& window_;
    QString pictureFolder_;
};

}
