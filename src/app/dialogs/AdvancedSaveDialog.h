#pragma once

#include "app/data/SaveImageOptions.h"
#include "lib/dialogs/TitleDialog.h"

namespace brimlux::inline lib {
class ComboBoxButton;
class Slider;
}

namespace brimlux::app {

class SizeFields;

/// Asks for an exact size and, except on iOS, for the JPEG quality and the file to write.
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
    void chooseCameraRoll();
    void setLocation(std::optional<QString> file, const QString& shownAs);

    QSize pictureSize_;
    QString uniqueName_;
    std::optional<QString> file_;
    Ref<SizeFields> sizeFields_;
    Ref<Slider> qualitySlider_;
    Ref<ComboBoxButton> locationButton_;
};

}
