/*
 * Runs a two-page picker, albums and then photos, on a panel over a tinted underlay. Both pages
 * are grids laid out in the same place, and a switch slides one out and the other in. A click on a
 * tile shows the spinner and sends the tile's id; whoever listens loads the data, passes it back
 * through setAlbumData or setPhotoData and ends the loading state. No separate field holds the
 * current page: the back button's visibility tells it.
 */
#include "app/views/facebook/FacebookBrowser.h"

#include "app/components/SpokeSpinner.h"
#include "app/views/facebook/FacebookGrid.h"
#include "assets/Bitmaps.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/dialogs/DialogBackground.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr double UNDERLAY_ALPHA = 0.15;
constexpr double PANEL_SHARE = 0.93;
constexpr double TABLET_TILE_SHARE = 0.3;
constexpr double PHONE_TILE_SHARE = 0.47;
constexpr double GRID_MARGIN = 20;
constexpr double ICON_HIT_SIZES = 0.5;
// The share of an icon that sticks out of the panel's corner.
constexpr double ICON_OVERHANG = 0.3;

// Measured on the stage's shorter side, so that tiles keep their size when the screen turns. On a
// phone of 410 by 800 the panel side is 381 and a tile 179, which makes two columns.
int tileSide() {
    const Stage& stage = Stage::current();
    const double panelSide = std::floor(std::min(stage.stageWidth(), stage.stageHeight()) * PANEL_SHARE);
    return static_cast<int>(panelSide * (DeviceUtils::isTablet() ? TABLET_TILE_SHARE : PHONE_TILE_SHARE));
}

}

void FacebookBrowser::build() {
    using namespace assets;
    SizableView::build();
    underlay_ = add<BitmapNode>(SharedBitmaps::accentColor());
    underlay_->setAlpha(UNDERLAY_ALPHA);
    bg_ = add<DialogBackground>();

    albums_ = add<FacebookGrid>();
    albums_->setName("album");
    albums_->tileClicked.connect(*this, [this](const QString& id) {
        showPhotos();
        // Set before the signal, so that a listener who answers at once can end it again.
        setLoading(true);
        albumClicked.emit(id);
    });
    photos_ = add<FacebookGrid>();
    photos_->setName("photo");
    photos_->setVisible(false);
    photos_->tileClicked.connect(*this, [this](const QString& id) {
        photos_->slideOut();
        setLoading(true);
        photoClicked.emit(id);
    });

    const bool isWhite = ColorTheme::whiteMode();
    closeButton_ = add<BitmapNode>((isWhite ? Bitmaps::closeButtonWhite : Bitmaps::closeButton).load());
    closeButton_->setName("closeButton");
    backButton_ = add<BitmapNode>((isWhite ? Bitmaps::backButtonWhite : Bitmaps::backButton).load());
    backButton_->setName("backButton");
    backButton_->setVisible(false);
    // All three share one handler, so while the photos are shown the close button and the underlay
    // lead back to the albums too. Only the next click closes the browser.
    for (const Ref<Node>& each : {underlay_, closeButton_, backButton_})
        each->on(PointerEvent::CLICK, *this, &FacebookBrowser::stepBack);
}

void FacebookBrowser::setLoading(bool isLoading) {
    // The old spinner goes even when a new one follows, so there is at most one, and it lies above
    // whatever was added before it.
    if (const Ref<Node> shown = std::exchange(spinner_, nullptr))
        shown->removeFromParent();
    if (!isLoading)
        return;
    spinner_ = add<SpokeSpinner>();
    updateSpinner();
}

void FacebookBrowser::updateSpinner() {
    if (spinner_)
        spinner_->setPosition(viewRect().center());
}

void FacebookBrowser::setAlbumData(const FacebookAlbums& albums) {
    albums_->fill<AlbumImage>(albums);
}

void FacebookBrowser::setPhotoData(const FacebookPhotos& photos) {
    photos_->fill<FacebookImage>(photos);
}

void FacebookBrowser::showAlbums() {
    photos_->slideOut();
    albums_->slideIn();
    backButton_->setVisible(false);
}

void FacebookBrowser::showPhotos() {
    // Cleared first, or the photos of the album opened before would slide in again.
    photos_->clear();
    albums_->slideOut();
    photos_->slideIn();
    backButton_->setVisible(true);
}

void FacebookBrowser::stepBack() {
    // No back button means that the albums are shown, and there is nothing to go back to.
    if (!backButton_->isVisible())
        return remove();
    showAlbums();
    // Stepping back also takes off the spinner of a load that was still awaited.
    setLoading(false);
}

void FacebookBrowser::updateLayout() {
    underlay_->setGeometry(0, 0, viewWidth(), viewHeight());
    const QSizeF size(std::floor(viewWidth() * PANEL_SHARE), std::floor(viewHeight() * PANEL_SHARE));
    const QRectF panel(
        {std::floor((viewWidth() - size.width()) / 2), std::floor((viewHeight() - size.height()) / 2)}, size);
    bg_->setGeometry(panel.x(), panel.y(), panel.width(), panel.height());

    const double icon = DeviceUtils::hitSize() * ICON_HIT_SIZES;
    const double overhang = icon * ICON_OVERHANG;
    // With a hit size of 100 the icon is 50 wide and 15 of it stick out, so it starts 35 left of
    // the panel's right edge.
    closeButton_->setGeometry(panel.right() + overhang - icon, panel.y() - overhang, icon, icon);
    backButton_->setGeometry(panel.x() - overhang, panel.y() - overhang, icon, icon);
    // The icons make a group one icon high, whose lower half lies over the panel.
    *viewPort_ = panel.adjusted(0, icon / 2, 0, 0);

    // The tile side has to be set before the grid is laid out, because its layout divides by it.
    for (const Ref<FacebookGrid>& grid : {albums_, photos_}) {
        // The grid reaches the panel's frame, and its margin lies inside what scrolls.
        grid->setTileSide(tileSide());
        // Together with the inset of 1 below, tiles start GRID_MARGIN from the panel's top edge.
        grid->setMargin(GRID_MARGIN - 1);
        grid->setGeometry(panel.x() + 1, panel.y() + 1, panel.width() - 2, panel.height() - 2);
    }
    updateSpinner();
}

}
