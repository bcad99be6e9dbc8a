/*
 * Applies each tap straight to a bitmap that init cloned from the source, so turns and flips add
 * up in the order of the taps. The clone is needed because flip works in place and would otherwise
 * alter the source itself.
 */
#include "app/editors/geometry/RotateEditor.h"

#include "app/components/buttons/TileButton.h"
#include "assets/Skins.h"
#include "lib/components/layouts/HBox.h"
#include "lib/image/ImageProcessing.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/ArtClip.h"

namespace brimlux::app {
namespace {

constexpr int CLOCKWISE = 1;
// Counted in the same direction as the other constant: three quarter turns one way end where a
// single turn the other way does.
constexpr int ANTICLOCKWISE = 3;
constexpr double ICON_HEIGHT_SHARE = 0.7;

}

void RotateEditor::createChildren() {
    hBox_ = controlsLayer().add<HBox>();
    const auto addButton = [this](const char* name, const assets::Skin& icon, auto act) {
        const auto button = hBox_->add<TileButton>(QString(), icon.load());
        button->setName(name);
        button->bg().setVisible(false);
        button->clicked.connect(*this, act);
        buttons_.push_back(button);
    };
    addButton("rotateRight", assets::Skins::RotateIconLeft, [this] { turn(CLOCKWISE); });
    addButton("rotateLeft", assets::Skins::RotateIconRight, [this] { turn(ANTICLOCKWISE); });
    addButton("flipHorizontal", assets::Skins::FlipIconHz, [this] { flip(Qt::Horizontal); });
    addButton("flipVertical", assets::Skins::FlipIconVt, [this] { flip(Qt::Vertical); });
}

void RotateEditor::updateControlsLayout() {
    // createChildren adds four buttons, so the division below has a count above zero.
    const int count = hBox_->numChildren();
    // With a hitSize of 50, a view 500 wide gives min(100, 125) = 100 and a row starting at 50. A
    // view 321 wide gives 80 and a row starting at 0.
    const int width = std::min(2 * DeviceUtils::hitSize(), static_cast<int>(viewWidth()) / count);
    const double height = width / 2.0;
    for (const Ref<LabelButton>& button : buttons_) {
        button->icon()->scaleToHeight(ICON_HEIGHT_SHARE * height);
        button->setSize(width, height);
    }
    hBox_->updateLayout();
    hBox_->setX(std::trunc((viewWidth() - count * width) / 2));
}

void RotateEditor::init() {
    setCurrentBitmapData(sourceData()->clone());
}

void RotateEditor::turn(int quarterTurns) {
    // The returned bitmap takes the place of the current one, as an odd number of quarter turns
    // exchanges width and height.
    setCurrentBitmapData(ImageProcessing::rotateBy90(quarterTurns, *currentBitmapData()));
}

void RotateEditor::flip(Qt::Orientation direction) {
    ImageProcessing::flipBitmap(*currentBitmapData(), direction == Qt::Vertical, direction == Qt::Horizontal);
}

}
