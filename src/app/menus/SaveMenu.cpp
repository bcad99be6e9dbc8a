/*
 * Builds the row of ways to save or share a picture, with a back button fixed at its left.
 * `createTiles` offers the destinations that the device supports, and each tile draws its icon
 * again when its height changes. The layout places the back button first and gives the scroller
 * the space after it.
 */
#include "app/menus/SaveMenu.h"

#include "app/components/buttons/TileButton.h"
#include "app/menus/SaveMenuTypes.h"
#include "app/services/InstagramService.h"
#include "assets/Bitmaps.h"
#include "lib/components/scrolling/MaskedTouchScroller.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/device/Device.h"
#include "platform/device/SocialSharing.h"

namespace brimlux::app {
namespace {

// In heights of the menu.
constexpr double BACK_TILE_WIDTH = 0.5;
constexpr double TILE_WIDTH = 1.15;
// In heights of a tile.
constexpr double ICON_HEIGHT = 0.38;
constexpr double LOGO_HEIGHT = 0.56;
// Of the standard font size.
constexpr double LABEL_SCALE = 0.75;

struct TileLook {
    QString type;
    assets::Picture icon;
    bool hasLabel = false;
    /// Without one the tile has no face, and its icon follows the theme.
    Ref<Bitmap> fill{};
};

/// Answers to its type, whether or not it shows that as a label. Its icon grows with it.
class SaveTile final : public TileButton {
public:
    // The base class gets an empty label; `makeTile` sets one later if the look asks for it.
    explicit SaveTile(const TileLook& look)
        : TileButton({}, make<BitmapNode>(look.icon.load())), look_(look) {}

    [[nodiscard]] QString caption() const override { return look_.type; }

private:
    // Drawn anew, since a scaled icon would be blurred.
    void layOutContent() override {
        // The cast holds because the constructor always passes a `BitmapNode` as the icon.
        auto& shown = static_cast<BitmapNode&>(*icon());
        // Tiles with a fill get the larger share: at a height of 100 a logo is 56 high and a plain
        // icon 38. The minimum of one keeps a tile that has no height yet from asking for an empty
        // picture.
        const int height =
            std::max(static_cast<int>((look_.fill ? LOGO_HEIGHT : ICON_HEIGHT) * viewHeight()), 1);
        // Loads again only when the height differs, so repeated layouts at one size cost no
        // drawing.
        if (shown.bitmapData()->height() != height)
            shown.setBitmapData(look_.icon.load(height));
        // Comes after the swap, so that the base class places the icon at its new size.
        TileButton::layOutContent();
    }

    TileLook look_;
};

Ref<TileButton> makeTile(const TileLook& look) {
    const auto tile = make<SaveTile>(look);
    tile->setFontSize(LABEL_SCALE * DeviceUtils::fontSize());
    tile->setShowDivider(true);
    if (look.hasLabel)
        tile->setLabel(look.type);
    if (look.fill) {
        tile->bg().setBitmapData(look.fill);
    } else {
        tile->bg().setVisible(false);
        ColorTheme::colorSprite(*tile->icon());
    }
    return tile;
}

}

void SaveMenu::createTiles() {
    using namespace assets;
    // Added to the menu itself and not through `addTile`, so it stays out of the offered tiles.
    // Its type is empty, and so is its caption.
    addChild(backButton_ = makeTile({{}, Bitmaps::backArrow}));
    backButton_->setName("backButton");

    // May be null where the device has no such service, hence the check before each use below.
    const SocialSharing* sharing = Device::current().socialSharing();
    const bool isOnAndroid = DeviceUtils::onAndroid();
    const std::initializer_list<std::pair<bool, TileLook>> offers{
        {true, {SaveMenuTypes::SAVE, Bitmaps::saveToDeviceIcon, true}},
        {isOnAndroid, {SaveMenuTypes::SHARE, Bitmaps::shareIcon, true}},
        {sharing && sharing->canComposeMail(), {SaveMenuTypes::EMAIL, Bitmaps::gmailIcon}},
        {DeviceUtils::onIOS() || isOnAndroid || InstagramService::isSupported(),
         {SaveMenuTypes::INSTAGRAM, Bitmaps::instagramLogo, false, SharedBitmaps::instagramBlue()}},
        {sharing && sharing->hasTweetSheet(),
         {SaveMenuTypes::TWITTER, Bitmaps::twitterLogo, false, SharedBitmaps::twitterBlue()}},
        {true, {SaveMenuTypes::FACEBOOK, Bitmaps::facebookLogo, false, SharedBitmaps::facebookBlue()}}};
    for (const auto& [isOffered, look] : offers) {
        // Under a debugger every destination is shown, whatever the device supports.
        if (isOffered || Device::current().facts().isDebugger)
            addTile(look.type, makeTile(look));
    }
}

double SaveMenu::tileWidth() const {
    // Follows the height, so tiles keep their proportions: a menu 80 high has tiles 92 wide.
    return TILE_WIDTH * viewHeight();
}

void SaveMenu::updateLayout() {
    // The scroller's top offset serves as the margin above and below the back button: with an
    // offset of 2 in a menu 80 high, the button is 76 high.
    const double line = scroller().y();
    backButton_->setGeometry(0, line, BACK_TILE_WIDTH * viewHeight(), viewHeight() - 2 * line);
    // Needs the back button's new width, so it follows that button's geometry and precedes the
    // base layout.
    scroller().setX(backButton_->viewWidth());
    TileMenu::updateLayout();
}

}
