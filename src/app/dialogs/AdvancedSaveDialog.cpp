/*
 * Lets the user choose size, quality and target file, and hands them over as `SaveImageOptions`.
 * The location button opens a second dialog, whose answer comes back as a label and ends in a
 * change of `file_`, followed by a new button text. An empty `file_` means that the writer picks
 * the place. On iOS neither slider nor location button is made, so code that uses them must run
 * after a check for null or be reached only through the button.
 */
#include "app/dialogs/AdvancedSaveDialog.h"

#include "app/components/SizeFields.h"
#include "app/data/SaveSizes.h"
#include "lib/components/ButtonBar.h"
#include "lib/components/Slider.h"
#include "lib/components/buttons/ComboBoxButton.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/ElidedPath.h"
#include "lib/utils/ImageWriter.h"
#include "lib/view/Placement.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// In finger units.
constexpr int DIALOG_ROWS = 6;
constexpr int LOCATION_LIST_ROWS = 5;
constexpr double MAX_FIELDS_ROWS = 1.25;
// Of the room that is left for the size fields.
constexpr double FIELDS_SHARE = 0.8;
constexpr int NAME_DIGITS = 6;
// At the slider's left end.
constexpr double MIN_QUALITY = 0.25;

}

// The file name is drawn once, so switching between folders keeps it.
AdvancedSaveDialog::AdvancedSaveDialog(QSize pictureSize)
    : TitleDialog(DeviceUtils::dialogWidth(),
                  std::min(DIALOG_ROWS * DeviceUtils::hitSize(), Stage::current().stageHeight()), "Save"),
      pictureSize_(pictureSize), uniqueName_(ImageWriter::uniqueBaseName(NAME_DIGITS) + ".jpg") {}

void AdvancedSaveDialog::build() {
    TitleDialog::build();
    setButtons({Strings::CANCEL, Strings::OK});
}

void AdvancedSaveDialog::createChildren() {
    TitleDialog::createChildren();
    sizeFields_ = add<SizeFields>(CustomSize::startingSize(pictureSize_));
    // The members left null here are what `options()` and `updateLayout()` test for.
    if (DeviceUtils::onIOS())
        return;
    qualitySlider_ = add<Slider>(1, Strings::SAVE_QUALITY);
    locationButton_ = add<ComboBoxButton>();
    locationButton_->clicked.connect(*this, &AdvancedSaveDialog::askForLocation);
    // Comes last because it writes to the location button, which must exist by then.
    choosePictureFolder();
}

SaveImageOptions AdvancedSaveDialog::options() const {
    // The slider's middle gives 0.625, halfway between 0.25 and 1. Without a slider the quality is
    // 1.
    const double quality = qualitySlider_ ? std::lerp(MIN_QUALITY, 1.0, qualitySlider_->position()) : 1;
    return {sizeFields_->size(), quality, file_};
}

void AdvancedSaveDialog::askForLocation() {
    const auto list = make<OptionsDialog>(
        DeviceUtils::dialogWidth(),
        std::min<double>(LOCATION_LIST_ROWS * DeviceUtils::hitSize(), viewHeight()), Strings::SAVE_LOCATION,
        QStringList{folderLabel(pictureFolder()), folderLabel(brimluxFolder()), Strings::BROWSE_FOR_FOLDER});
    list->setButtons({Strings::CANCEL});
    list->revealOptions();
    // The list is captured by reference, as a `Ref` held in its own signal would keep it alive. It
    // is removed before the answer is handled, so a file browser does not open with the list still
    // up.
    list->buttonClicked.connect(*this, [this, &shown = *list](const ButtonEvent& answer) {
        DialogManager::removeDialog(shown);
        chooseLocation(answer.label);
    });
    // This dialog must stay open beneath the list.
    DialogManager::addDialog(list, {.removeExisting = false});
}

// Options are recognised by their text, so the labels must be built just as in `askForLocation()`.
// "Cancel" matches none and leaves the location as it was.
void AdvancedSaveDialog::chooseLocation(const QString& option) {
    if (option == folderLabel(pictureFolder()))
        return choosePictureFolder();
    if (option == folderLabel(brimluxFolder()))
        return chooseFolder(brimluxFolder());
    if (option == Strings::BROWSE_FOR_FOLDER) {
        const auto onChosen = [this](const std::optional<QString>& file) {
            // Without a chosen file the former location stays. A chosen one is taken whole, with
            // whatever name the user gave it.
            if (file)
                setLocation(*file);
        };
        Device::current().browseForSave("Save Image", Device::current().folders().desktop + '/' + uniqueName_,
                                        {*this, onChosen});
    }
}

// Where there is no camera folder the writer chooses the place, the name and the format, as for a preset.
void AdvancedSaveDialog::choosePictureFolder() {
    if (const std::optional<QString> cameraRoll = DeviceUtils::cameraRoll())
        return chooseFolder(*cameraRoll);
    file_.reset();
    showLocation();
}

void AdvancedSaveDialog::chooseFolder(const QString& folder) {
    setLocation(folder + '/' + uniqueName_);
}

void AdvancedSaveDialog::setLocation(const QString& file) {
    file_ = file;
    showLocation();
}

// A long path loses folders from its middle rather than wrap out of its button; its folder stays in view.
// Without a file, the writer's own folder is named.
void AdvancedSaveDialog::showLocation() {
    const auto fits = [this](const QString& path) {
        locationButton_->setLabel("Location: " + path);
        return locationButton_->labelText().numLines() == 1;
    };
    // `fits` also sets the label, and the last path tried need not be the one returned, so the
    // outer call puts the result on the button.
    fits(elidedPath(file_ ? DeviceUtils::shownPath(*file_) : folderLabel(pictureFolder()), fits));
}

QString AdvancedSaveDialog::pictureFolder() {
    return DeviceUtils::cameraRoll().value_or(ImageWriter::imagesFolder());
}

QString AdvancedSaveDialog::brimluxFolder() {
    return Device::current().folders().desktop + "/Brimlux";
}

QString AdvancedSaveDialog::folderLabel(const QString& folder) {
    return DeviceUtils::shownPath(folder) + '/';
}

// From the buttons upwards; the size fields take what room is left.
void AdvancedSaveDialog::updateLayout() {
    TitleDialog::updateLayout();
    QRectF room(QPointF(0, topDivider().y()), QPointF(viewWidth(), buttonContainer().y()));
    if (locationButton_) {
        locationButton_->setGeometry(1, room.bottom() - buttonHeight(), viewWidth() - 2, buttonHeight());
        // Elided anew after the button has its width, which decides how much of the path fits on
        // one line.
        showLocation();
        const double margin = PADDING_TOP + Slider::radius();
        qualitySlider_->setWidth(viewWidth() - 2 * margin);
        qualitySlider_->setPosition(margin,
                                    locationButton_->y() - PADDING - qualitySlider_->bounds().bottom());
        room.setBottom(placedBounds(*qualitySlider_).top());
    }
    // With a hit size of 40 and a room of 300 x 200, the limit is 240 x 50, and fields of 400 x
    // 100 are scaled to a width of 200. On a very low screen the room can shrink to nothing or
    // below, hence the minimum of 1 x 1.
    const QSizeF limit(FIELDS_SHARE * room.width(),
                       std::min(FIELDS_SHARE * room.height(), MAX_FIELDS_ROWS * DeviceUtils::hitSize()));
    sizeFields_->scaleToWidth(
        sizeFields_->bounds().size().scaled(limit.expandedTo({1, 1}), Qt::KeepAspectRatio).width());
    centerIn(*sizeFields_, room);
}

}
