/*
 * Places a palette to the left of a strip in its current colour, and derives the dialog's size
 * from the palette's.
 */
#include "lib/dialogs/ColorDialog.h"

#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::inline lib {

void ColorDialog::createChildren() {
    panel_ = add<ColorPanel>();
    panel_->setName("palette");
    // `color` reads the panel, which must therefore exist first.
    colorSwatch_ = add<BitmapNode>(Bitmap::create({1, 1}, Alpha::Opaque, color()));
    divider_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    panel_->changed.connect(*this, [this] { colorSwatch_->bitmapData()->fill(color()); });

    const double surround = DeviceUtils::hitSize() + 2 * PADDING;
    // With a hit size of 40, a panel of 300 by 200 gives a dialog of 360 by 260, and the layout
    // then keeps the panel 300 wide.
    storeSize(panel_->width() + surround, panel_->height() + surround);
}

void ColorDialog::updateLayout() {
    // The base goes first, because the strip's height is taken from where it puts the button row.
    BaseDialog::updateLayout();
    const double stripWidth = DeviceUtils::hitSize();
    const double stripX = viewWidth() - stripWidth;
    panel_->scaleToWidth(stripX - 2 * PADDING);
    panel_->setPosition(PADDING, PADDING);

    // Both lie inside the frame of the panel.
    const double stripHeight = buttonContainer().y() - 1;
    colorSwatch_->setGeometry(stripX, 1, stripWidth - 1, stripHeight);
    divider_->setGeometry(stripX, 1, 1, stripHeight);
}

}
