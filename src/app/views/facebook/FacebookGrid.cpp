/*
 * Shows clickable tiles in centred columns that scroll vertically and slide in and out as a page.
 * Tiles sit in the rows, the rows in a scroller and the scroller on a page: scrolling moves the
 * rows while a slide moves the page, so neither disturbs the other. Tiles get their place in
 * updateLayout, which therefore has to run after tiles are added.
 */
#include "app/views/facebook/FacebookGrid.h"

#include "lib/components/scrolling/MaskedTouchScroller.h"
#include "lib/components/scrolling/TileGridLayer.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr int GAP = 1;
constexpr double SLIDE_DISTANCE = 100;
constexpr Duration DELAY_PER_TILE = 200ms;
constexpr Duration MAX_DELAY = 2s;

}

void FacebookGrid::build() {
    SizableView::build();
    rows_ = make<TileGridLayer>();
    // A clear bitmap as large as the rows with their margins. It gives the scroller its bounds,
    // which the tiles alone would leave without the margins.
    extent_ = rows_->add<BitmapNode>(SharedBitmaps::clear());
    page_ = add<Container>();
    scroller_ = page_->add<MaskedTouchScroller>(rows_, true, false);
    scroller_->setBoundsSprite(extent_);
}

void FacebookGrid::clear() {
    for (const Ref<FacebookTile>& tile : std::exchange(tiles_, {}))
        tile->removeFromParent();
    // A scroll still under way would move the rows again after the reset to the top.
    Tween::endAll(*rows_);
    rows_->setY(0);
}

Duration FacebookGrid::delayOfNextTile() const {
    // The first tile waits 0 ms, the fourth 600 ms, and from the eleventh on each waits 2 s.
    return std::min<Duration>(std::ssize(tiles_) * DELAY_PER_TILE, MAX_DELAY);
}

void FacebookGrid::addTile(const Ref<FacebookTile>& tile) {
    tiles_.push_back(tile);
    tile->setName(name() + QString::number(tiles_.size()));
    tile->on(PointerEvent::CLICK, *this, [this, id = tile->id()] {
        // A touch that is scrolling the grid must not also pick the tile beneath it.
        if (!scroller_->isScrolling())
            tileClicked.emit(id);
    });
    rows_->addChild(tile);
}

void FacebookGrid::slideIn() {
    setVisible(true);
    setPointerEnabled(true);
    page_->setX(SLIDE_DISTANCE);
    page_->setAlpha(0);
    slide_ = tween(*page_, {.x = 0, .alpha = 1}, {TweenConstants::SHORT});
}

void FacebookGrid::slideOut() {
    // Clicks stop at once, while the page stays visible until the slide is over.
    setPointerEnabled(false);
    slide_ = tween(*page_, {.x = -SLIDE_DISTANCE, .alpha = 0}, {TweenConstants::SHORT});
    slide_.onComplete(*this, [this] { setVisible(false); });
}

// The scroller spans the whole grid, margins included, so that a touch there scrolls or takes the nearest
// tile.
void FacebookGrid::updateLayout() {
    const int pitch = tileSide_ + GAP;
    // The tile side must not be 0 here. A view narrower than a tile still gets one column.
    const int numCols = std::max(static_cast<int>(viewWidth()) / tileSide_, 1);
    const auto cells = GridCells::byRow(QSizeF(tileSide_, tileSide_), QSizeF(GAP, GAP), numCols,
                                        static_cast<int>(tiles_.size()));
    // Two columns of 179 with a gap of 1 take 359, so in a width of 379 they start at 10.
    const QPointF origin(std::floor((viewWidth() - (numCols * pitch - GAP)) / 2), margin_);
    for (int index = 0; const Ref<FacebookTile>& tile : tiles_) {
        const QRectF place = cells.place(index++).translated(origin);
        tile->setGeometry(place.x(), place.y(), tileSide_, tileSide_);
    }
    rows_->setCells(origin, cells);
    // No gap follows the last row: three rows at a pitch of 180 are 539 high. Without tiles, 1
    // keeps the extent from being empty.
    const int rowsHeight = tiles_.empty() ? 1 : cells.rows * pitch - GAP;
    extent_->setGeometry(0, 0, viewWidth(), rowsHeight + 2 * margin_);
    scroller_->setGeometry(0, 0, viewWidth(), viewHeight());
    scroller_->setRowPitch(pitch);
    // Fewer rows or a taller view can leave the old scroll position out of bounds.
    scroller_->tweenInBounds();
    setClipRect(viewRect());
}

}
