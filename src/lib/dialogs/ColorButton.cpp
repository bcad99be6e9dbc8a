/*
 * Draws a colour swatch at the right end of a left-aligned label and opens a colour dialog on a
 * click. When the user confirms, the dialog's colour goes out through `changed` and then into the
 * swatch.
 */
#include "lib/dialogs/ColorButton.h"

#include "lib/data/Strings.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/dialogs/ColorDialog.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double SWATCH_SIDE_PER_HEIGHT = 0.5;
constexpr double SWATCH_INSET = 10;
constexpr int SMALL_STAGE_SIDE = 500;
constexpr double SMALL_STAGE_SCALE = 0.6;

}

void ColorButton::createChildren() {
    LabelButton::createChildren();
    setAlign(TextAlign::Left);
    swatchFrame_ = add<BitmapNode>(SharedBitmaps::accentColor());
    // This bitmap is the button's own because `setColor` fills it; filling a shared swatch would
    // recolour every view that shows it.
    colorIcon_ = add<BitmapNode>(Bitmap::create({1, 1}, Alpha::Transparent, opaque(BLACK)));
}

void ColorButton::setColor(Argb color) {
    colorIcon_->bitmapData()->fill(color);
}

void ColorButton::layOutContent() {
    LabelButton::layOutContent();
    const double side = std::trunc(viewHeight() * SWATCH_SIDE_PER_HEIGHT);
    const double x = viewWidth() - side - SWATCH_INSET;
    const double y = std::floor((viewHeight() - side) / 2);
    colorIcon_->setGeometry(x, y, side, side);
    // On a button of 200 by 60 the swatch is 30 wide at (160, 15). The frame behind it runs from
    // 159 to 191 and shows as a one-pixel border.
    swatchFrame_->setGeometry(x - 1, y - 1, side + 2, side + 2);
    placeLabel(labelText().x(), x - SWATCH_INSET);
}

void ColorButton::onClick() {
    const auto dialog = make<ColorDialog>();
    dialog->setButtons({Strings::CANCEL, Strings::OK});
    // A stage of 480 by 800 counts as small. The scale has to be set before `addDialog`, which
    // fits and centres the dialog by its size as shown.
    if (const Stage& stage = Stage::current();
        std::min(stage.stageWidth(), stage.stageHeight()) < SMALL_STAGE_SIDE)
        dialog->setScale(SMALL_STAGE_SCALE);

    // A `Ref` captured here would let the dialog's own signal keep the dialog alive, hence the
    // plain pointer. Cancelling leaves the colour alone.
    dialog->buttonClicked.connect(*this, [this, sender = dialog.get()](const ButtonEvent& button) {
        if (button.label != Strings::OK)
            return;
        changed.emit({sender->color()});
        setColor(sender->color());
    });
    // The dialog closes by itself, in case this button goes before it does.
    dialog->buttonClicked.connect(*dialog, [] { DialogManager::removeDialogs(); });
    DialogManager::addDialog(dialog);
}

}
