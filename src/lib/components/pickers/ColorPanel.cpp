/*
 * Shows a palette picture and, as the pointer moves, snaps a highlight to a cell and takes the
 * colour from the picture itself. Setting the colour from outside sends the same signal but leaves
 * the highlight where it is.
 */
#include "lib/components/pickers/ColorPanel.h"

#include "assets/Bitmaps.h"
#include "lib/data/colors/SharedBitmaps.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// In the pixels of the palette picture.
constexpr int CELL_SIDE = 28;
constexpr int CELL_PITCH = 30;
constexpr int HIGHLIGHT_THICKNESS = 2;

// Rounds down to a multiple of the pitch, so 65 gives 60. The clamp keeps the whole cell inside
// the picture: on a side of 298, 300 gives 270.
int cellStart(double pointer, int paletteSide) {
    return std::clamp(static_cast<int>(pointer / CELL_PITCH) * CELL_PITCH, 0, paletteSide - CELL_SIDE);
}

}

void ColorPanel::build() {
    setPointerChildren(false);
    palette_ = add<BitmapNode>(assets::Bitmaps::colorPanel.load());
    highlight_ = add<BorderBox>(HIGHLIGHT_THICKNESS, SharedBitmaps::black());
    highlight_->setSize(CELL_SIDE, CELL_SIDE);
    highlight_->setVisible(false);
    on(PointerEvent::MOVE, *this, &ColorPanel::pickUnderPointer);
}

void ColorPanel::setCurrentColor(Argb color) {
    if (std::exchange(currentColor_, color) != color)
        changed.emit({color});
}

void ColorPanel::pickUnderPointer() {
    const Bitmap& palette = *palette_->bitmapData();
    const QPointF pointer = pointerPosition();
    const QPoint cell(cellStart(pointer.x(), palette.width()), cellStart(pointer.y(), palette.height()));
    highlight_->setPosition(cell);
    highlight_->setVisible(true);
    // Reads the middle of the cell, 14 pixels in from its corner.
    setCurrentColor(palette.pixel(cell.x() + CELL_SIDE / 2, cell.y() + CELL_SIDE / 2));
}

}
