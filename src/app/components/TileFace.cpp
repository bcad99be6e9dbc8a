/*
 * Shows an accent rectangle behind the tile's art and picks the art's frame by the theme.
 */
#include "app/components/TileFace.h"

#include "assets/Skins.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {

void TileFace::build() {
    // Added before the art, which covers all but its rim.
    stroke_ = add<BitmapNode>(SharedBitmaps::accentColor());
    art_ = assets::Skins::ToolTile.load()->part<ArtClip>("bg");
    addChild(art_);
    followTheme();
    ColorTheme::whiteModeChanged().connect(*this, &TileFace::followTheme);
}

void TileFace::followTheme() {
    art_->showFrame(ColorTheme::whiteMode() ? "white" : "black");
}

void TileFace::updateLayout() {
    // One pixel more on each side: a tile of 50 by 50 gets a stroke of 52 by 52 at -1, -1.
    stroke_->setGeometry(-1, -1, viewWidth() + 2, viewHeight() + 2);
    art_->setGeometry(0, 0, viewWidth(), viewHeight());
}

}
