#include "lib/dialogs/TileDialog.h"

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

    const auto grid = make<Container>();
    backing_ = grid->add<BitmapNode>(SharedBitmaps::clear());
    for (const Ref<Node>& item : items_) {
        const auto tile = tiles_.emplace_back(grid->add<LabelButton>(QString(), item));
        tile->setName(QString("tile%1").arg(tiles_.size()));
        tile->bg().setVisible(false);
        pendingTap_.watch(*tile);
    }
    scroller_ = add<MaskedTouchScroller>(grid, true, false);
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
    for (int index = 0; const Ref<LabelButton>& tile : tiles_) {
        const auto [row, column] = std::pair(index / columns_, index % columns_);
        tile->setGeometry(column * (side + gap), row * side, side, side);
        ++index;
    }

    const double gridWidth = columns_ * (side + gap) - gap;
    backing_->setGeometry(0, 0, gridWidth, tiles_.empty() ? 0 : tiles_.back()->y() + side);
    scroller_->setGeometry(std::floor((viewWidth() - gridWidth) / 2), PADDING, gridWidth,
                           viewHeight() - 2 * PADDING - buttonHeight());
    scroller_->setRowPitch(side);
}

}
