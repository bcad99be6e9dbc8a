/*
 * Hands styles to the canvas from a copy whose opacity is scaled by the pressure, so the brush's
 * own style stays unscaled.
 */
#include "lib/drawing/brushes/AbstractBrush.h"

namespace brimlux::inline lib {

void AbstractBrush::applyStyle(double opacity) {
    applyStyle({style_.thickness, style_.color, opacity});
}

void AbstractBrush::applyStyle(BrushStyle style) {
    style.alpha *= pressure_;
    style.applyTo(target_);
}

void AbstractBrush::drawLine(QLineF line) {
    target_.moveTo(line.p1());
    target_.lineTo(line.p2());
}

}
