/*
 * Makes each line from the same swatch, stretched to a thickness of 1.
 */
#include "app/components/crop/GuideGrid.h"

namespace brimlux::app {

GuideGrid::GuideGrid(Ref<Bitmap> swatch) : swatch_(std::move(swatch)) {
    setPointerEnabled(false);
}

void GuideGrid::draw(const QRectF& area, std::span<const double> columns, std::span<const double> rows) {
    // Each call replaces the earlier lines.
    removeChildren();
    // A line's thickness runs rightwards from its offset, so the last column inside a width of 100
    // is 99.
    for (const double column : columns)
        add<BitmapNode>(swatch_)->setGeometry(area.left() + column, area.top(), 1, area.height());
    for (const double row : rows)
        add<BitmapNode>(swatch_)->setGeometry(area.left(), area.top() + row, area.width(), 1);
}

}
