#include "lib/dialogs/ColorDialog.h"

#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double MAX_SHARE_OF_STAGE = 0.9;

}

void ColorDialog::createChildren() {
    panel_ = add<ColorPanel>();
    panel_->setName("palette");
    colorSwatch_ = add<BitmapNode>(Bitmap::create({1, 1}, Alpha::Opaque, color()));
    divider_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    panel_->changed.connect(*this, [this] { colorSwatch_->bitmapData()->fill(color()); });

    // On a dense screen the palette grows as far as there is room, so that a finger can tell its cells apart.
    const double surround = DeviceUtils::hitSize() + 2 * PADDING;
    const QSizeF palette = panel_->bounds().size();
    const QSizeF room = Stage::current().rect().size() * MAX_SHARE_OF_STAGE - QSizeF(surround, surround);
    const double scale = std::max(1.0, std::min({DeviceUtils::screenScale(), room.width() / palette.width(),
                                                 room.height() / palette.height()}));
    storeSize(palette.width() * scale + surround, palette.height() * scale + surround);
}

void ColorDialog::updateLayout() {
    BaseDialog::updateLayout();
    const double stripWidth = DeviceUtils::hitSize();
    const double stripX = viewWidth() - stripWidth;
    panel_->scaleToWidth(stripX - 2 * PADDING);
    panel_->setPosition(PADDING, std::floor((viewHeight() - buttonHeight() - panel_->height()) / 2));

    // Both lie inside the frame of the panel.
    const double stripHeight = buttonContainer().y() - 1;
    colorSwatch_->setGeometry(stripX, 1, stripWidth - 1, stripHeight);
    divider_->setGeometry(stripX, 1, 1, stripHeight);
}

}
