#include "lib/view/Placement.h"

#include <cmath>

namespace brimlux::inline lib {

QRectF placedBounds(const Node& node) {
    return node.transform().mapRect(node.bounds());
}

void centerIn(Node& node, const QRectF& area) {
    // A size that came about by scaling may lie a hair above the whole number that it stands for.
    constexpr double TOLERANCE = 1e-6;
    const QPointF place = node.position() + area.center() - placedBounds(node).center();
    node.setPosition(std::floor(place.x() + TOLERANCE), std::floor(place.y() + TOLERANCE));
}

void alignLeftIn(Node& node, const QRectF& area) {
    centerIn(node, {area.topLeft(), QSizeF(placedBounds(node).width(), area.height())});
}

}
