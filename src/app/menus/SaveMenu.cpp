#include "app/menus/SaveMenu.h"

#include "app/components/buttons/TileButton.h"
#include "app/menus/SaveMenuTypes.h"
#include "assets/Bitmaps.h"
#include "lib/components/scrolling/MaskedTouchScroller.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

// In heights of the menu.
constexpr double BACK_TILE_WIDTH = 0.5;
constexpr double TILE_WIDTH = 1.15;
// Of the standard font size.
constexpr double LABEL_SCALE = 0.75;

Ref<TileButton> makeTile(const QString& label, const assets::Picture& icon) {
    const int iconHeight = static_cast<int>(assets::Bitmaps::TILE_ICON_HEIGHT * DeviceUtils::screenScale());
    const auto tile = make<TileButton>(label, make<BitmapNode>(icon.load(iconHeight)));
    tile->setFontSize(LABEL_SCALE * DeviceUtils::fontSize());
    tile->setShowDivider(true);
    return tile;
}

// A tile without a face, whose icon follows the theme.
Ref<TileButton> makePlainTile(const QString& label, const assets::Picture& icon) {
    const auto tile = makeTile(label, icon);
    tile->bg().setVisible(false);
    ColorTheme::colorSprite(*tile->icon());
    return tile;
}

}

void SaveMenu::createTiles() {
    addChild(backButton_ = makePlainTile({}, assets::Bitmaps::backArrow));
    backButton_->setName("backButton");
    addTile(SaveMenuTypes::SAVE, makePlainTile(SaveMenuTypes::SAVE, assets::Bitmaps::saveToDeviceIcon));
}

void SaveMenu::positionTiles() {
    const double line = scroller().y();
    const double tileHeight = viewHeight() - 2 * line;
    backButton_->setGeometry(0, line, BACK_TILE_WIDTH * viewHeight(), tileHeight);
    scroller().setX(backButton_->viewWidth());
    double x = 0;
    for (const Ref<BaseButton>& tile : buttonList()) {
        tile->setGeometry(x, 0, TILE_WIDTH * viewHeight(), tileHeight);
        x += tile->viewWidth();
    }
}

}
