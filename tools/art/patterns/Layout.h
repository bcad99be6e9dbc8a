#pragma once

#include "art/kit/Shapes.h"

#include <QRgb>

#include <span>
#include <vector>

namespace brimlux::tools {

// Ways of sharing out a tile, in the units of `Canvas`.

/// One place of a layout.
struct Cell {
    QPointF centre;
    int column;
    int row;
    /// Counts the cells of the layout.
    int index;

    [[nodiscard]] QPointF at(double across, double down) const { return centre + QPointF(across, down); }
    /// Alternates like the squares of a chessboard.
    [[nodiscard]] bool isOdd() const { return (column + row) % 2 != 0; }
    /// From 0 to 1, fixed for the cell and the `question` asked of it.
    [[nodiscard]] double chance(int question = 0) const;
    [[nodiscard]] int choice(int count, int question = 0) const {
        return static_cast<int>(chance(question) * count);
    }
    [[nodiscard]] QRgb anyOf(std::initializer_list<QRgb> colors) const;
};

using Cells = std::vector<Cell>;

[[nodiscard]] Cells grid(int columns, int rows);
/// Every other row is moved by half a cell; `rows` is even.
[[nodiscard]] Cells staggered(int columns, int rows);
/// Staggered, then each cell nudged by up to `nudge`: even, but as if by hand.
[[nodiscard]] Cells strewn(int columns, int rows, double nudge);
/// A slanted square lattice of step * step + 1 cells, no two in one row or column.
[[nodiscard]] Cells satin(int step);

/// Goes round the colours.
[[nodiscard]] QRgb nth(std::initializer_list<QRgb> colors, int index);

/// Bands and lines that run right across the tile and join themselves.
[[nodiscard]] QPainterPath rowBand(double y, double height);
[[nodiscard]] QPainterPath columnBand(double x, double width);
[[nodiscard]] QPainterPath slantBand(double x, double width);
[[nodiscard]] QPainterPath wave(double y, double height, int crests);
[[nodiscard]] QPainterPath zigzag(double y, double height, int peaks);

/// Swaps across and down.
[[nodiscard]] QPainterPath transposed(const QPainterPath& path);

/// What shows of a disc among overlapping ones that are staggered by `radius` each way.
[[nodiscard]] QPainterPath fishScale(QPointF centre, double radius);

}
