#include "lib/drawing/brushes/GeometricBrushes.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double CELL_SIDE = 100;
constexpr QPointF HALF_CELL{CELL_SIDE / 2, CELL_SIDE / 2};

/// The top-left corner of the grid cell that holds the point.
QPointF cellOf(QPointF point) {
    return QPointF(std::floor(point.x() / CELL_SIDE), std::floor(point.y() / CELL_SIDE)) * CELL_SIDE;
}

}

void SimpleBrush::drawMove(BrushPoint from, BrushPoint to) {
    style().applyTo(target());
    drawLine(QLine(from, to));
}

void SquaresBrush::drawMove(BrushPoint from, BrushPoint to) {
    const QPoint across(from.y() - to.y(), to.x() - from.x());
    applyStyle(1);
    target().beginFill(SolidFill{bgColor_});
    target().moveTo(from - across);
    for (const QPoint corner : {from + across, to + across, to - across, from - across})
        target().lineTo(corner);
    target().endFill();
}

void GridBrush::drawMove(BrushPoint /*from*/, BrushPoint to) {
    constexpr int RAYS = 50;
    constexpr double OPACITY = 0.01;
    constexpr double REACH = 10; // in distances from the finger to the corner

    const QPointF corner = cellOf(to + HALF_CELL);
    const QPointF reach = (corner - to) * REACH;
    applyStyle(OPACITY);
    for (int ray = 0; ray < RAYS; ++ray) {
        // A curve from the corner back to itself is this line: it turns halfway to its control point.
        const QPointF control = to + QPointF{random().next() * reach.x(), random().next() * reach.y()};
        drawLine({corner, (corner + control) / 2});
    }
}

void CirclesBrush::drawMove(BrushPoint from, BrushPoint to) {
    constexpr int MAX_RINGS = 9;
    constexpr double OPACITY = 0.1;

    const auto outerRadius = static_cast<int>(2 * std::hypot(to.x() - from.x(), to.y() - from.y()));
    const int rings = random().below(MAX_RINGS + 1);
    applyStyle(OPACITY);
    for (int ring = rings; ring > 0; --ring) {
        const int radius = outerRadius / rings * ring;
        target().drawCircle(cellOf(to) + HALF_CELL, radius);
    }
}

}
