#pragma once

#include "platform/core/Object.h"

#include <array>

namespace brimlux::inline platform {
class Bitmap;
}

namespace brimlux::assets {

/// An embedded picture. Every load makes a new bitmap, which its user may change.
class Picture {
public:
    /// Sharp at the largest size that any control gives an icon on a 2048 x 1536 tablet.
    static constexpr int ICON_HEIGHT = 256;

    /// The drawing art/icons/<name>.svg, by default rasterised `height` pixels high.
    static constexpr Picture drawn(const char* name, int height = ICON_HEIGHT) { return {name, height}; }
    /// A file of the art generator's "ui" folder.
    static constexpr Picture generated(const char* file) { return {file, 0}; }

    [[nodiscard]] Ref<Bitmap> load() const;
    /// A drawing rasterised `height` pixels high, for a control that shows its icon unscaled. A generated
    /// picture keeps its own size.
    [[nodiscard]] Ref<Bitmap> load(int height) const;

    [[nodiscard]] constexpr const char* name() const { return name_; }
    [[nodiscard]] constexpr bool isDrawn() const { return height_ > 0; }

private:
    constexpr Picture(const char* name, int height) : name_(name), height_(height) {}

    const char* name_;
    int height_;
};

/// The icons, backgrounds and stand-by pictures of the interface. Icons that get a tint or stand on a
/// coloured fill are white. Of a pair, the one named "White" is for the light theme. The rest read on both.
namespace Bitmaps {

inline constexpr Picture closeButton = Picture::drawn("closeButton");
inline constexpr Picture closeButtonWhite = Picture::drawn("closeButtonWhite");
inline constexpr Picture backButton = Picture::drawn("backButton");
inline constexpr Picture backButtonWhite = Picture::drawn("backButtonWhite");
inline constexpr Picture closeMenuButton = Picture::drawn("closeMenuButton");
inline constexpr Picture closeAppButton = Picture::drawn("closeAppButton");
inline constexpr Picture compareButton = Picture::drawn("compareButton");
inline constexpr Picture compareButtonWhite = Picture::drawn("compareButtonWhite");
inline constexpr Picture undoIcon = Picture::drawn("undoIcon");
inline constexpr Picture hideArrow = Picture::drawn("hideArrow");
inline constexpr Picture checkMark = Picture::drawn("checkMark");
inline constexpr Picture saveButtonIcon = Picture::drawn("saveButtonIcon");
inline constexpr Picture loadPhotoIcon = Picture::drawn("loadPhotoIcon");
inline constexpr Picture rotateCornerIcon = Picture::drawn("rotateCornerIcon");
inline constexpr Picture resizeCornerIcon = Picture::drawn("resizeCornerIcon");
inline constexpr Picture deleteCornerIcon = Picture::drawn("deleteCornerIcon");
inline constexpr Picture appIcon = Picture::drawn("appIcon");

/// Tile buttons do not scale their icons, so their owners load these at the height that suits the tile.
inline constexpr int TILE_ICON_HEIGHT = 48;
inline constexpr Picture backArrow = Picture::drawn("backArrow", TILE_ICON_HEIGHT);
inline constexpr Picture saveToDeviceIcon = Picture::drawn("saveToDeviceIcon", TILE_ICON_HEIGHT);
inline constexpr Picture shareIcon = Picture::drawn("shareIcon", TILE_ICON_HEIGHT);
inline constexpr Picture gmailIcon = Picture::drawn("gmailIcon", TILE_ICON_HEIGHT);
inline constexpr Picture facebookLogo = Picture::drawn("facebookLogo", TILE_ICON_HEIGHT);
inline constexpr Picture twitterLogo = Picture::drawn("twitterLogo", TILE_ICON_HEIGHT);
inline constexpr Picture instagramLogo = Picture::drawn("instagramLogo", TILE_ICON_HEIGHT);

/// Points right. Its height is in the units of the settings panel.
inline constexpr Picture dialogIndicator = Picture::drawn("dialogIndicator", 16);

inline constexpr Picture testImage = Picture::generated("testImage.jpg");
inline constexpr Picture transparent = Picture::generated("transparent.png");
inline constexpr Picture framesPreview = Picture::generated("framesPreview.png");
inline constexpr Picture colorPanel = Picture::generated("colorPanel.png");
inline constexpr Picture bgWhiteTileFade = Picture::generated("bgWhiteTileFade.png");
inline constexpr Picture bgWhiteTileGrid = Picture::generated("bgWhiteTileGrid.png");
inline constexpr Picture bgWhiteTileDots = Picture::generated("bgWhiteTileDots.png");
inline constexpr Picture bgBlackTileFade = Picture::generated("bgBlackTileFade.png");
inline constexpr Picture bgBlackTileGrid = Picture::generated("bgBlackTileGrid.png");
inline constexpr Picture bgBlackTileDots = Picture::generated("bgBlackTileDots.png");

inline constexpr std::array ALL{
    closeButton,      closeButtonWhite, backButton,         backButtonWhite,  closeMenuButton,
    closeAppButton,   compareButton,    compareButtonWhite, undoIcon,         hideArrow,
    checkMark,        saveButtonIcon,   loadPhotoIcon,      rotateCornerIcon, resizeCornerIcon,
    deleteCornerIcon, appIcon,          backArrow,          saveToDeviceIcon, shareIcon,
    gmailIcon,        facebookLogo,     twitterLogo,        instagramLogo,    dialogIndicator,
    testImage,        transparent,      framesPreview,      colorPanel,       bgWhiteTileFade,
    bgWhiteTileGrid,  bgWhiteTileDots,  bgBlackTileFade,    bgBlackTileGrid,  bgBlackTileDots};

}

}
