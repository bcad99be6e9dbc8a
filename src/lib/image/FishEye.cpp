#include "lib/image/FishEye.h"

#include "platform/graphics/Compositing.h"
#include "platform/graphics/Displacement.h"

namespace brimlux::inline lib {
namespace {

constexpr Rgb NO_SHIFT = 0x808080;
/// Just short of 0.46, from which the lens art folds the picture over at its centre.
constexpr double MAX_POWER_PER_DIAMETER = 0.45;

}

void applyFishEye(Bitmap& picture, const Bitmap& art, const FishEyeLens& lens) {
    const double scale = lens.diameter / art.width();
    const QPointF corner = lens.centre - QPointF(lens.diameter, lens.diameter) / 2;
    const auto map = Bitmap::create(picture.size(), Alpha::Opaque, opaque(NO_SHIFT));
    draw(*map, art, {.transform = QTransform(scale, 0, 0, scale, corner.x(), corner.y())});
    displace(picture, picture, *map, std::min(lens.power, lens.diameter * MAX_POWER_PER_DIAMETER));
}

}
