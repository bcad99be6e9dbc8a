/*
 * Lays the square from -10 to 10 on both axes, so the 45 degree turn keeps it centred.
 */
#include "app/components/DiamondMarker.h"

#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr double SIDE = 20;

}

void DiamondMarker::build() {
    add<BitmapNode>(SharedBitmaps::accentColor())->setGeometry(-SIDE / 2, -SIDE / 2, SIDE, SIDE);
    setRotation(45);
    setPointerEnabled(false);
}

}
