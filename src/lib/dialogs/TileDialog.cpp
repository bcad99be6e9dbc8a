#include "lib/dialogs/TileDialog.h"

#include "lib/components/scrolling/TileGridLayer.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// The rest of the width is the gaps between the columns.
constexpr double TILES_SHARE_OF_WIDTH = 0.9;

}

TileDialog::TileDialog(std::vector<Ref<Node>> dataProvider, int cols)
    : BaseDialog(0, 0), items_(std::move(dataProvider)), columns_(std::max(cols, 1)) {}

void TileDialog::createChildren() {
    // Dark outlines would be lost on the usual dark face.
    if (!ColorTheme::whiteMode())
        bg().inner().setBitmapData(SharedBitmaps::backgroundAccent());

    grid_ = make<TileGridLayer>();
    backing_ = grid_->add<BitmapNode>(SharedBitmaps::clear());
    for (const Ref<Node>& item : items_) {
        const auto tile = tiles_.emplace_back(grid_->add<LabelButton>(QString(), item));
        tile->setName(QString("tile%1").arg(tiles_.size()));
        tile->bg().setVisible(false);
        pendingTap_.watch(*tile);
    }
    scroller_ = add<MaskedTouchScroller>(grid_, true, false);
    scroller_->setBoundsSprite(backing_);
    pendingTap_.cancelOnScroll(*scroller_);
    pendingTap_.tapped.connect(*this, [this] { onButtonClicked({}); });
}

Ref<Node> TileDialog::currentSticker() const {
    const auto index = currentIndex();
    return index ? items_[*index] : nullptr;
}

std::optional<std::size_t> TileDialog::currentIndex() const {
    const auto found = std::find(tiles_.begin(), tiles_.end(), pendingTap_.button());
    if (found == tiles_.end())
        return std::nullopt;
    return found - tiles_.begin();
}

void TileDialog::updateLayout() {
    BaseDialog::updateLayout();
    const double side = std::trunc(viewWidth() * TILES_SHARE_OF_WIDTH / columns_);
    const double gap = std::trunc((viewWidth() - side * columns_) / columns_);

    // The window spans the whole face above the buttons, so that a touch in the margins around the tiles
    // scrolls them or takes the nearest; the tiles rest a margin inside it, as far from the frame as before.
    const QRectF window(1, 1, viewWidth() - 2, buttonContainer().y() - 1);
    const double gridWidth = columns_ * (side + gap) - gap;
    const QPointF origin(std::floor((viewWidth() - gridWidth) / 2) - window.x(), PADDING - window.y());
    const auto cells = GridCells::byRow({side, side}, {gap, 0}, columns_, static_cast<int>(tiles_.size()));
    for (int index = 0; const Ref<LabelButton>& tile : tiles_) {
        const QRectF place = cells.place(index++).translated(origin);
        tile->setGeometry(place.x(), place.y(), side, side);
    }
    grid_->setCells(origin, cells);

    const double tilesBottom = tiles_.empty() ? 0 : origin.y() + cells.rows * side;
    backing_->setGeometry(0, 0, window.width(), tilesBottom + origin.y());
    scroller_->setGeometry(window.x(), window.y(), window.width(), window.height());
    scroller_->setRowPitch(side);
}

}
