/*
 * Shows a round, unscaled cut-out of the picture around a point, with a rim and an inner ring that
 * are drawn anew on each call.
 */
#include "app/editors/retouch/Loupe.h"

#include "lib/data/colors/AccentColors.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Shape.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::app {
namespace {

constexpr double RIM_THICKNESS = 4;
constexpr double RING_THICKNESS = 3;

}

void Loupe::build() {
    const auto mask = make<Shape>();
    mask->graphics().beginFill(SolidFill{});
    mask->graphics().drawCircle(QPoint(radius(), radius()), radius());
    preview_ = Bitmap::create({side_, side_});
    add<BitmapNode>(preview_)->setMask(mask);
    rings_ = add<Shape>();
}

void Loupe::show(const Bitmap& picture, QPointF centre, int ringRadius) {
    // Near the picture's edge the copy does not fill the loupe, and old pixels would remain there.
    preview_->fill(TRANSPARENT);
    // With a radius of 25, a centre of (100, 60) gives an offset of (-75, -35).
    copyPixels(*preview_, picture, QPoint(radius(), radius()) - centre.toPoint());
    rings_->graphics().clear();
    drawRing(radius(), RIM_THICKNESS);
    drawRing(ringRadius, RING_THICKNESS);
}

void Loupe::drawRing(int ringRadius, double thickness) {
    rings_->graphics().lineStyle(LineStyle{.width = thickness, .color = AccentColors::currentColor()});
    rings_->graphics().drawCircle(QPoint(radius(), radius()), ringRadius);
}

}
