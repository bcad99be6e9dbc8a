/*
 * Draws the band as a filled bitmap stretched over the view, with two accent bitmaps added after
 * it so that the one-unit lines lie over the fill.
 */
#include "app/menus/tiles/TileMenuBackground.h"

#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {

void TileMenuBackground::build() {
    bg_ = add<BitmapNode>(SharedBitmaps::bgColor());
    dividerTop_ = add<BitmapNode>(SharedBitmaps::accentColor());
    dividerBottom_ = add<BitmapNode>(SharedBitmaps::accentColor());
}

void TileMenuBackground::updateLayout() {
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    dividerTop_->setGeometry(0, 0, viewWidth(), 1);
    dividerBottom_->setGeometry(0, viewHeight() - 1, viewWidth(), 1);
}

}
