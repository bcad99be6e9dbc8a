#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

namespace brimlux::inline lib {

/// The places of equal tiles laid out in rows and columns with gaps between them, and the tile that a touch
/// anywhere around them is meant for.
struct GridCells {
    QSizeF tile;
    QSizeF gap;
    int columns = 1;
    int rows = 1;
    int count = 0;
    /// Whether the tiles fill the first column before the second, rather than the first row.
    bool isByColumn = false;

    /// For `count` tiles that fill rows of `columns`.
    [[nodiscard]] static GridCells byRow(QSizeF tile, QSizeF gap, int columns, int count);

    /// In the grid's units, from the first tile's top-left corner.
    [[nodiscard]] QRectF place(int index) const;
    /// The tile that holds the point, or whose half of a gap does: a point beyond the outer tiles belongs
    /// to the tile at that edge. None where that cell has no tile, past the end of the last row.
    [[nodiscard]] std::optional<int> tileAt(QPointF point) const;
    /// Whether the point lies past the far edge of the tiles along the way they fill: below the last row,
    /// or right of the last column where they fill by column.
    [[nodiscard]] bool isPastTheEnd(QPointF point) const;
};

}
