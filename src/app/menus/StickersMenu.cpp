/*
 * Fills the strip that TileMenu lays out with one tile per sticker category and puts a back arrow
 * beside it. The category tiles go through `addToolTile`, so a tap on one reaches `changed` with
 * its name. The arrow is a child of the menu itself, outside the scroller: it stays put while the
 * tiles scroll and reports through a `BackEvent` instead.
 */
#include "app/menus/StickersMenu.h"

#include "app/components/buttons/TileButton.h"
#include "app/data/StickerTypes.h"
#include "assets/Bitmaps.h"
#include "assets/Skins.h"
#include "lib/components/scrolling/MaskedTouchScroller.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/events/BackEvent.h"

namespace brimlux::app {
namespace {

// A share of the menu's height.
constexpr double ARROW_HEIGHT = 0.3;

}

void StickersMenu::createTiles() {
    using namespace StickerTypes;
    using namespace assets::Skins;

    addToolTile(PIXEL, IconPixel);
    addToolTile(MEMES, IconMeme);
    addToolTile(EYES, IconEyes);
    addToolTile(MOUTHS, IconMouth);
    addToolTile(HAIR, IconHair);
    addToolTile(MOUSTACHES, IconMoustache);
    addToolTile(HATS, IconHat);
    addToolTile(LOVE, IconLove);
    addToolTile(HOLIDAYS, IconHoliday);

    backButton_ = add<TileButton>(QString(), make<BitmapNode>(assets::Bitmaps::backArrow.load()));
    backButton_->setName("backButton");
    backButton_->setShowDivider(true);
    backButton_->bg().setVisible(false);
    backButton_->clicked.connect(*this, [this] { dispatch(BackEvent{BackEvent::BACK}); });
    ColorTheme::colorSprite(*backButton_->icon());
}

void StickersMenu::updateLayout() {
    backButton_->icon()->scaleToHeight(viewHeight() * ARROW_HEIGHT);
    // One pixel stays free above and below for the background's lines: a menu 100 high gives an
    // arrow button 50 wide and 98 high.
    backButton_->setGeometry(0, 1, viewHeight() / 2, viewHeight() - 2);
    // This comes before the base layout, which subtracts the scroller's x from the width it gives
    // the tiles.
    scroller().setX(backButton_->viewWidth());
    TileMenu::updateLayout();
}

}
