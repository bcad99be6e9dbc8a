/*
 * Splits a tile of SIDE by SIDE into cells and builds paths that span it. Most layouts build on
 * each other: strewn nudges staggered, which shifts the rows of grid, while satin computes its own
 * places. Cells may reach over the tile's edge, so seamless drawing relies on a canvas that wraps.
 */
#include "art/patterns/Layout.h"

#include "art/kit/Canvas.h"
#include "art/kit/Noise.h"
#include "art/kit/Shading.h"

namespace brimlux::tools {

namespace {

constexpr double SIDE = Canvas::SIDE;

}

double Cell::chance(int question) const {
    return hash(column, row, question);
}

QRgb Cell::anyOf(std::initializer_list<QRgb> colors) const {
    // A question number set apart for colour, so that the choice does not follow the lower numbers
    // patterns use for shape and place.
    constexpr int COLOR_QUESTION = 99;
    return nth(colors, choice(static_cast<int>(colors.size()), COLOR_QUESTION));
}

Cells grid(int columns, int rows) {
    Cells cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.push_back({{(column + 0.5) * SIDE / columns, (row + 0.5) * SIDE / rows},
                             column,
                             row,
                             row * columns + column});
    }
    return cells;
}

Cells staggered(int columns, int rows) {
    Cells cells = grid(columns, rows);
    // The last cell of an odd row ends up centred on the right edge. With an odd number of rows,
    // the bottom row and the repeated top row would have the same shift.
    for (Cell& cell : cells)
        cell.centre.rx() += cell.row % 2 * SIDE / columns / 2;
    return cells;
}

Cells strewn(int columns, int rows, double nudge) {
    Cells cells = staggered(columns, rows);
    for (Cell& cell : cells)
        cell.centre += polar(nudge * cell.chance(-1), 360 * cell.chance(-2));
    return cells;
}

Cells satin(int step) {
    const int count = step * step + 1;
    Cells cells;
    for (int column = 0; column < count; ++column) {
        // For step 3 there are 10 cells, in rows 0, 3, 6, 9, 2, 5, 8, 1, 4, 7. As step * step is
        // -1 modulo count, a quarter turn maps the lattice onto itself.
        const int row = column * step % count;
        cells.push_back({QPointF(column + 0.5, row + 0.5) * SIDE / count, column, row, column});
    }
    return cells;
}

QRgb nth(std::initializer_list<QRgb> colors, int index) {
    return std::data(colors)[static_cast<std::size_t>(index) % colors.size()];
}

QPainterPath rowBand(double y, double height) {
    return box({SIDE / 2, y}, SIDE, height);
}

QPainterPath columnBand(double x, double width) {
    return transposed(rowBand(x, width));
}

QPainterPath slantBand(double x, double width) {
    // Moves left by exactly SIDE on the way down, so the bottom edge meets the band's own top in
    // the next repeat.
    return polygon({{x, 0}, {x + width, 0}, {x + width - SIDE, SIDE}, {x - SIDE, SIDE}});
}

QPainterPath wave(double y, double height, int crests) {
    return curve([=](double t) { return QPointF(t * SIDE, y + height * std::cos(t * crests * TURN)); });
}

QPainterPath zigzag(double y, double height, int peaks) {
    // One extra leg, so that the corner on the tile's edge is a joint rather than two ends.
    QPainterPath path({0, y + height});
    for (int corner = 1; corner <= 2 * peaks + 1; ++corner)
        path.lineTo(corner * SIDE / peaks / 2, corner % 2 ? y - height : y + height);
    return path;
}

QPainterPath transposed(const QPainterPath& path) {
    return QTransform(0, 1, 1, 0, 0, 0).map(path);
}

QPainterPath fishScale(QPointF centre, double radius) {
    // The upper half of the disc, then two hollow quarters that meet in a point at `radius` below
    // the centre. The negative sweeps make each arc start where the last one ended.
    QPainterPath path = arc(centre, radius, 180, 180);
    path.connectPath(arc(centre + QPointF(radius, radius), radius, 270, -90));
    path.connectPath(arc(centre + QPointF(-radius, radius), radius, 0, -90));
    path.closeSubpath();
    return path;
}

}
