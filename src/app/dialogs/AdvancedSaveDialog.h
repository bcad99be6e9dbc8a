#pragma once

#include "app/data/SaveImageOptions.h"
#include "lib/dialogs/TitleDialog.h"

namespace brimlux::inline lib {
class ComboBoxButton;
class Slider;
}

namespace brimlux::app {

class SizeFields;

/// Asks for an exact size and, except on iOS, for the JPEG quality and the file to write. Every location that
/// it offers or shows is a real path, and a JPEG by default, so that the quality always applies.
class AdvancedSaveDialog final : public TitleDialog {
public:
    explicit AdvancedSaveDialog(QSize pictureSize);

    /// As they stand, a size that is still being typed included.
    [[nodiscard]] SaveImageOptions options() const;

    void updateLayout() override;

private:
    void createChildren() override;
    void build() override;
    void askForLocation();
    void chooseLocation(const QString& option);
    void choosePictureFolder();
    void chooseFolder(const QString& folder);
    void setLocation(const QString& file);
    void showLocation();
    /// The camera's folder, or where the presets go on a device without one.
    [[nodiscard]] static QString pictureFolder();
    [[nodiscard]] static QString brimluxFolder();
    [[nodiscard]] static QString folderLabel(const QString& folder);

    QSize pictureSize_;
    QString uniqueName_;
    std::optional<QString> file_;
    Ref<SizeFields> sizeFields_;
    Ref<Slider> qualitySlider_;
    Ref<ComboBoxButton> locationButton_;
};

}
