/*
 * Forms an outline from four bitmaps that share one swatch, each stretched into a strip along an
 * edge. Both setters end in `updateLayout`, which places all the strips anew.
 */
#include "lib/display/BorderBox.h"

#include "lib/data/colors/SharedBitmaps.h"

namespace brimlux::inline lib {

BorderBox::BorderBox(int borderSize, Ref<Bitmap> borderData) : borderSize_(borderSize) {
    if (!borderData)
        borderData = SharedBitmaps::accentColor();
    for (Ref<BitmapNode>& side : sides_)
        side = make<BitmapNode>(borderData);
}

void BorderBox::build() {
    for (const Ref<BitmapNode>& side : sides_)
        addChild(side);
}

void BorderBox::setBorderSize(int size) {
    borderSize_ = size;
    updateLayout();
}

void BorderBox::setBitmapData(const Ref<Bitmap>& borderData) {
    for (const Ref<BitmapNode>& side : sides_)
        side->setBitmapData(borderData);
    updateLayout();
}

void BorderBox::updateLayout() {
    // The names follow the order of the array. The strips overlap in the corners, which leaves no
    // gaps there. In a view 100 wide, a border of 2 puts the right strip at x = 98.
    const auto& [left, right, top, bottom] = sides_;
    left->setGeometry(0, 0, borderSize_, viewHeight());
    right->setGeometry(viewWidth() - borderSize_, 0, borderSize_, viewHeight());
    top->setGeometry(0, 0, viewWidth(), borderSize_);
    bottom->setGeometry(0, viewHeight() - borderSize_, viewWidth(), borderSize_);
}

}
