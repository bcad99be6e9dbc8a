/*
 * Makes a `Graphics` usable as a node: its `changing` signal invalidates the node, and it answers
 * for bounds, painting and hits.
 */
#include "platform/display/Shape.h"

namespace brimlux::inline platform {

Shape::Shape() {
    graphics_.changing.connect(*this, [this] { invalidate(); });
}

Node::Extents Shape::measure() const {
    return {graphics_.bounds(), graphics_.bounds()};
}

void Shape::paint(QPainter& painter) const {
    graphics_.paint(painter);
}

Node* Shape::hitContent(QPointF point) {
    return graphics_.contains(point) ? this : nullptr;
}

}
