/*
 * Lays colour swatches out in a fixed grid and reports the one pressed or dragged over. A rebuild
 * of the swatches ends in a layout, which, once a size is set, gives them their places and then
 * puts the frame on the selected one. The colours, swatches and edges share one index, so they
 * must change together.
 */
#include "lib/components/pickers/ColorGrid.h"

#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/view/Placement.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// Columns by rows.
constexpr QSize WIDE_GRID(10, 4);
constexpr QSize TALL_GRID(7, 5);

constexpr int GAP_PER_DIV_SIZE = 2;
constexpr int FRAME_PER_DIV_SIZE = 5;
// Around each swatch, in the gap, in the theme's stroke colour: white reads as a colour on the light theme,
// and black on the dark one.
constexpr int EDGE_WIDTH = 1;

}

void ColorGrid::build() {
    // Made before the swatches, because createSwatches adds it as a child.
    frame_ = make<BorderBox>(FRAME_PER_DIV_SIZE * DeviceUtils::divSize());
    frame_->setPointerEnabled(false);
    createSwatches();
}

void ColorGrid::setColors(std::vector<Rgb> colors) {
    colors_ = std::move(colors);
    createSwatches();
}

void ColorGrid::setSelectedColor(std::optional<Rgb> color) {
    if (std::exchange(selectedColor_, color) == color)
        return;
    // Moved before the signal, so that listeners find the frame already updated.
    moveFrame();
    colorChanged.emit(color);
}

void ColorGrid::updateLayout() {
    if (!isSizeSet())
        return;
    const QSize grid = isVertical_ ? TALL_GRID : WIDE_GRID;
    const int gap = GAP_PER_DIV_SIZE * DeviceUtils::divSize();
    // Truncated to whole pixels: a width of 320 with gaps of 2 gives (320 - 18) / 10 = 30.2, so
    // swatches of 30, and 2 pixels are left over.
    const double width = std::trunc((viewWidth() - (grid.width() - 1) * gap) / grid.width());
    const double height = std::trunc((viewHeight() - (grid.height() - 1) * gap) / grid.height());

    // Colours beyond the first 40, or 35 in the vertical grid, get no place and stay hidden.
    const int placed = std::min(static_cast<int>(swatches_.size()), grid.width() * grid.height());
    cells_ = {{width, height}, QSizeF(gap, gap), grid.width(), grid.height(), placed, isVertical_};
    for (int index = 0; const Ref<BitmapNode>& swatch : swatches_) {
        const QRectF place = cells_.place(index);
        const bool hasPlace = index < placed;
        for (BitmapNode* part : {swatch.get(), edges_[index].get()})
            part->setVisible(hasPlace);
        if (hasPlace) {
            swatch->setGeometry(place.x(), place.y(), place.width(), place.height());
            const QRectF edge = place.adjusted(-EDGE_WIDTH, -EDGE_WIDTH, EDGE_WIDTH, EDGE_WIDTH);
            edges_[index]->setGeometry(edge.x(), edge.y(), edge.width(), edge.height());
        }
        ++index;
    }
    // Reaches one gap beyond the swatch on every side.
    frame_->setSize(width + 2 * gap, height + 2 * gap);
    moveFrame();
}

// The gaps between the swatches, where only their edges are drawn, choose the nearest swatch.
Node* ColorGrid::hitContent(QPointF point) {
    if (Node* hit = SizableView::hitContent(point))
        return hit;
    const std::optional<int> index = cells_.tileAt(point);
    return index && *index < std::ssize(swatches_) ? swatches_[*index].get() : nullptr;
}

void ColorGrid::createSwatches() {
    // This takes the frame out too; it is added again last, so that it lies above the swatches.
    removeChildren();
    swatches_.clear();
    edges_.clear();
    for (const Rgb color : colors_) {
        // Added before its swatch, which then covers all of it but the rim.
        edges_.push_back(add<BitmapNode>(SharedBitmaps::strokeColor()));
        edges_.back()->setPointerEnabled(false);
        edges_.back()->setVisible(false);
        const auto swatch = swatches_.emplace_back(add<BitmapNode>(SharedBitmaps::fixed(opaque(color))));
        // Hidden until a layout gives it a place, which cannot happen before the size is set.
        swatch->setVisible(false);
        // Dragging across the grid selects as well. Further moves over the same swatch send
        // nothing, since setSelectedColor ignores an unchanged colour.
        for (const auto type : {PointerEvent::PRESS, PointerEvent::MOVE})
            swatch->on(type, *this, [this, color] { setSelectedColor(color); });
    }
    addChild(frame_);
    frame_->setVisible(false);
    updateLayout();
}

void ColorGrid::moveFrame() {
    // A colour listed twice puts the frame on its first swatch; an empty selection matches
    // nothing.
    const auto found = std::find(colors_.begin(), colors_.end(), selectedColor_);
    const Ref<BitmapNode> swatch = found == colors_.end() ? nullptr : swatches_[found - colors_.begin()];
    frame_->setVisible(swatch && swatch->isVisible());
    if (swatch)
        centerIn(*frame_, placedBounds(*swatch));
}

}
