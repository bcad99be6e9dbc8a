/*
 * Fills a scrolling grid with thumbnails of the open picture. `createThumbs` empties the grid,
 * shows a notice and starts a timer; `buildTiles` then cuts the picture down once, asks the
 * subclass for a thumbnail per name and fades the tiles in. `gridSizes_` runs parallel to the base
 * class's button list, and `positionTiles` walks the two by the same index, so they must be filled
 * and cleared together.
 */
#include "app/menus/thumbnails/ThumbnailMenu.h"

#include "app/menus/thumbnails/FilterTileButton.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "lib/view/Placement.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/NodeTween.h"
#include "platform/graphics/Compositing.h"

#include <numeric>

namespace brimlux::app {
namespace {

constexpr double NOTICE_FONT_SCALE = 0.75;
/// In finger units.
constexpr double CLOSE_BUTTON_HEIGHT = 0.5;
constexpr Duration FADE_STAGGER = 75ms;

struct Columns {
    int portrait;
    int landscape;
};

constexpr Columns PHONE_COLUMNS{2, 4};
constexpr Columns TABLET_COLUMNS{3, 6};

/// As much of the picture, from its top-left corner, as has the shape of `size`. A landscape picture fills
/// the height, and one narrower than `size` leaves a clear strip at the right; any other fills the width.
Ref<Bitmap> cutOut(const Bitmap& picture, QSize size) {
    // For a tile of 100 by 100, a picture of 800 by 600 is scaled by 1/6 to about 133 by 100 and
    // loses its right side, while one of 600 by 800 loses its bottom. The factor 1.0 keeps the
    // division from being done in integers.
    const double scale = picture.width() > picture.height() ? 1.0 * size.height() / picture.height()
                                                            : 1.0 * size.width() / picture.width();
    auto thumb = Bitmap::create(size, picture.alpha());
    draw(*thumb, picture, {.transform = QTransform::fromScale(scale, scale)});
    return thumb;
}

}

void ThumbnailMenu::build() {
    TileMenu::build();
    scroller().setScroll(false, true);
    closeButton_ = addCloseButton();

    const auto notice =
        TextFields::getBold(NOTICE_FONT_SCALE * DeviceUtils::fontSize(), WHITE, TextAlign::Center);
    notice->setText("Creating Thumbnails");
    ColorTheme::colorTextfield(*notice);
    addChild(notice);
    loadingText_ = notice;
}

void ThumbnailMenu::clearThumbs() {
    clearTiles();
    gridSizes_.clear();
}

void ThumbnailMenu::createThumbs(const Bitmap& picture) {
    clearThumbs();
    loadingText_->setVisible(true);
    TRACE << "ThumbQueue -- " << tileList().size();
    // The callback owns a clone, because the caller's picture may have changed or gone by the time
    // the delay is over.
    pendingThumbs_ =
        after(TweenConstants::NORMAL, *this, [this, kept = picture.clone()] { buildTiles(*kept); });
    updateLayout();
}

void ThumbnailMenu::buildTiles(const Bitmap& picture) {
    // The filters run on this small cut-out and not on the full picture. Its size comes from the
    // current width, so the menu must have been sized by now.
    const auto sourceThumb = cutOut(picture, FilterTileButton::thumbSizeFor(cellSide()));
    for (const QString& name : tileList()) {
        Thumb thumb = createThumb(name, *sourceThumb);
        addTile(name, make<FilterTileButton>(name, std::move(thumb.picture)));
        // Moving the picture out of `thumb` above leaves its `gridSize` intact.
        gridSizes_.push_back(thumb.gridSize);
    }
    showThumbs();
    updateLayout();
}

ThumbnailMenu::Thumb ThumbnailMenu::createThumb(const QString& name, const Bitmap& sourceThumb) const {
    // Each tile filters its own clone, or the looks would pile up on the shared cut-out.
    const auto thumb = sourceThumb.clone();
    applyFilter(name, *thumb, sourceThumb);
    return {thumb};
}

void ThumbnailMenu::showThumbs() {
    loadingText_->setVisible(false);
    // The tiles start one after another: the first at once, the third after 150 ms.
    for (Duration delay{}; const Ref<BaseButton>& tile : buttonList()) {
        tile->setAlpha(0);
        tween(*tile, {.alpha = 1}, {.duration = TweenConstants::NORMAL, .delay = delay});
        delay += FADE_STAGGER;
    }
}

void ThumbnailMenu::updateLayout() {
    closeButton_->scaleToHeight(CLOSE_BUTTON_HEIGHT * DeviceUtils::hitSize());
    centerIn(*closeButton_, {0, 0, viewWidth(), closeButton_->height()});
    // The base layout subtracts this offset from the scroller's height, so it has to be set before
    // that call. Rounding up keeps the grid clear of the close button.
    scroller().setY(std::ceil(closeButton_->height()));
    loadingText_->setWidth(viewWidth());
    centerIn(*loadingText_, viewRect());
    TileMenu::updateLayout();
}

void ThumbnailMenu::positionTiles() {
    const int side = cellSide();
    // Cells are counted, not tiles: 12 tiles of which one spans two columns fill 13 cells, so with
    // two columns the last row is 12 / 2 = 6, counted from 0.
    const int cells = std::accumulate(gridSizes_.begin(), gridSizes_.end(), 0);
    const int lastRow = (cells - 1) / columnCount();
    int cell = 0;
    for (std::size_t index = 0; index < gridSizes_.size(); ++index) {
        // With two columns, cell 3 lies in row 1, column 1. A span is not wrapped, so a two-column
        // tile must not come up in the last column, where it would run past the right edge.
        const auto [row, column] = std::div(cell, columnCount());
        BaseButton& tile = *buttonList()[index];
        tile.setGeometry(column * side, row * side, gridSizes_[index] * side, side);
        if (auto* filterTile = dynamic_cast<FilterTileButton*>(&tile))
            filterTile->setEndsAtFace(row == lastRow);
        cell += gridSizes_[index];
    }
}

int ThumbnailMenu::columnCount() const {
    const Columns columns = DeviceUtils::isTablet() ? TABLET_COLUMNS : PHONE_COLUMNS;
    return isPortrait() ? columns.portrait : columns.landscape;
}

}
