/*
 * Holds a set of tiles in a scroller and reports the name of a tapped one through `changed`.
 * `build` sets up the background, scroller and tap handling before it calls the subclass's
 * `createTiles`, which adds tiles through `addTile`. `updateLayout` places the tiles first and
 * then sizes the scroller around them; a subclass can override `positionTiles` for another
 * arrangement, and moves the scroller before it calls the base layout.
 */
#include "app/menus/tiles/TileMenu.h"

#include "app/components/buttons/ToolTileButton.h"
#include "app/menus/tiles/TileMenuBackground.h"
#include "assets/Bitmaps.h"
#include "assets/Skins.h"
#include "lib/components/scrolling/MaskedTouchScroller.h"
#include "lib/components/scrolling/ScrollEnds.h"
#include "lib/display/BitmapSprite.h"
#include "platform/display/ArtClip.h"

#include <cmath>

namespace brimlux::app {
namespace {

// The thickness of the background's two lines, which the tiles leave uncovered.
constexpr int LINE = 1;

}

void TileMenu::build() {
    bg_ = add<TileMenuBackground>();
    container_ = make<Container>();
    scroller_ = add<MaskedTouchScroller>(container_, false, true);
    scroller_->setY(LINE);

    pendingTap_.cancelOnScroll(*scroller_);
    pendingTap_.tapped.connect(*this, [this](BaseButton& tile) { changed.emit({typesByButton_[&tile]}); });
    // This comes last because `addTile` needs the container and a subclass may configure the
    // scroller.
    createTiles();
}

void TileMenu::updateLayout() {
    bg_->setSize(viewWidth(), viewHeight());
    positionTiles();
    // A notch of the wheel moves on by a tile.
    if (!buttonList_.empty()) {
        // The first tile stands for the rest, and it has its new size only after `positionTiles`.
        const BaseButton& tile = *buttonList_.front();
        scroller_->setRowPitch(scroller_->scrolls(Qt::Vertical) ? tile.height() : tile.width());
    }
    // The scroller's offset and the bottom line are taken off: at y = 1 in a menu 100 high it gets
    // 98.
    scroller_->setSize(viewWidth() - scroller_->x(), viewHeight() - scroller_->y() - LINE);
    scroller_->tweenInBounds(0ms);
}

void TileMenu::positionTiles() {
    const double strip = viewWidth() - scroller_->x();
    const double width =
        revealingPitch(static_cast<int>(buttonList_.size()), std::trunc(tileWidth()), strip, STRIP_END);
    double x = 0;
    for (const Ref<BaseButton>& tile : buttonList_) {
        tile->setGeometry(x, 0, width, viewHeight() - 2 * LINE);
        x += width;
    }
}

// The list keeps the tile order for layout, and the map finds the name again by the tile's address
// when a tap arrives.
void TileMenu::addTile(const QString& text, const Ref<BaseButton>& tile) {
    container_->addChild(tile);
    buttonList_.push_back(tile);
    typesByButton_[tile.get()] = text;
    pendingTap_.watch(*tile);
}

void TileMenu::addToolTile(const QString& text, const assets::Skin& icon) {
    addTile(text, make<ToolTileButton>(text, icon.load()));
}

// The map is emptied with the list because its keys are plain addresses, which a later tile could
// be given again.
void TileMenu::clearTiles() {
    container_->removeChildren();
    buttonList_.clear();
    typesByButton_.clear();
}

Ref<Node> TileMenu::addCloseButton() {
    const auto button = add<BitmapSprite>(assets::Bitmaps::closeMenuButton.load());
    button->setName("closeButton");
    button->on(PointerEvent::CLICK, *this, [this] { closeClicked.emit(); });
    return button;
}

}
