#include "lib/view/GridCells.h"

#include <algorithm>
#include <cmath>

namespace brimlux::inline lib {
namespace {

/// The cell along one axis, with the gap after a tile split between it and the next.
int cellAlong(double position, double tile, double gap, int cells) {
    const double pitch = tile + gap;
    if (pitch <= 0 || cells <= 1)
        return 0;
    return std::clamp(static_cast<int>(std::floor((position + gap / 2) / pitch)), 0, cells - 1);
}

}

GridCells GridCells::byRow(QSizeF tile, QSizeF gap, int columns, int count) {
    columns = std::max(columns, 1);
    return {tile, gap, columns, std::max((count + columns - 1) / columns, 1), count};
}

QRectF GridCells::place(int index) const {
    const auto [across, along] = std::div(index, std::max(isByColumn ? rows : columns, 1));
    const int column = isByColumn ? across : along;
    const int row = isByColumn ? along : across;
    return {{column * (tile.width() + gap.width()), row * (tile.height() + gap.height())}, tile};
}

std::optional<int> GridCells::tileAt(QPointF point) const {
    const int column = cellAlong(point.x(), tile.width(), gap.width(), columns);
    const int row = cellAlong(point.y(), tile.height(), gap.height(), rows);
    const int index = isByColumn ? column * rows + row : row * columns + column;
    return index >= 0 && index < count ? std::optional(index) : std::nullopt;
}

bool GridCells::isPastTheEnd(QPointF point) const {
    if (isByColumn)
        return point.x() >= columns * (tile.width() + gap.width()) - gap.width();
    return point.y() >= rows * (tile.height() + gap.height()) - gap.height();
}

}
