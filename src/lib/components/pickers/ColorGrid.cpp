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

}

void ColorGrid::build() {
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
    moveFrame();
    colorChanged.emit(color);
}

void ColorGrid::updateLayout() {
    if (!isSizeSet())
        return;
    const QSize grid = isVertical_ ? TALL_GRID : WIDE_GRID;
    const int gap = GAP_PER_DIV_SIZE * DeviceUtils::divSize();
    const double width = std::trunc((viewWidth() - (grid.width() - 1) * gap) / grid.width());
    const double height = std::trunc((viewHeight() - (grid.height() - 1) * gap) / grid.height());

    for (int index = 0; const Ref<BitmapNode>& swatch : swatches_) {
        const int column = isVertical_ ? index / grid.height() : index % grid.width();
        const int row = isVertical_ ? index % grid.height() : index / grid.width();
        const bool hasPlace = index++ < grid.width() * grid.height();
        swatch->setVisible(hasPlace);
        if (hasPlace)
            swatch->setGeometry(column * (width + gap), row * (height + gap), width, height);
    }
    frame_->setSize(width + 2 * gap, height + 2 * gap);
    moveFrame();
}

void ColorGrid::createSwatches() {
    removeChildren();
    swatches_.clear();
    for (const Rgb color : colors_) {
        const auto swatch = swatches_.emplace_back(add<BitmapNode>(SharedBitmaps::fixed(opaque(color))));
        swatch->setVisible(false);
        for (const auto type : {PointerEvent::PRESS, PointerEvent::MOVE})
            swatch->on(type, *this, [this, color] { setSelectedColor(color); });
    }
    addChild(frame_);
    frame_->setVisible(false);
    updateLayout();
}

void ColorGrid::moveFrame() {
    const auto found = std::find(colors_.begin(), colors_.end(), selectedColor_);
    const Ref<BitmapNode> swatch = found == colors_.end() ? nullptr : swatches_[found - colors_.begin()];
    frame_->setVisible(swatch && swatch->isVisible());
    if (swatch)
        centerIn(*frame_, placedBounds(*swatch));
}

}
