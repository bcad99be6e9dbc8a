#include "lib/image/FishEye.h"

#include "assets/Lens.h"
#include "platform/graphics/Displacement.h"

#include <cmath>
#include <limits>

namespace brimlux::inline lib {
namespace {

constexpr Rgb NO_SHIFT = 0x808080;
/// The displacement's unit: a level of the map shifts the picture by the power / 256 pixels.
constexpr double LEVELS_PER_POWER = 256;
/// Up to about three times the lens still reads as a lens; far beyond, its middle is a blur of a few pixels.
constexpr double MAX_CENTRE_MAGNIFICATION = 3;

double levelsPerPixel(double diameter) {
    return assets::DISPLACE_MASK_CENTRE_SLOPE / (diameter / 2);
}

/// At the lens's centre, the share of a pixel by which the source falls behind for each pixel forward.
double centreSqueeze(double power, double diameter) {
    return levelsPerPixel(diameter) * power / LEVELS_PER_POWER;
}

double mildPower(double diameter) {
    return (1 - 1 / MAX_CENTRE_MAGNIFICATION) / centreSqueeze(1, diameter);
}

// The map holds whole levels, and from one pixel to the next the centre's level falls by as many as its
// slope rounded up. While that many levels shift the source by at most a pixel, it never steps backward.
double levelledPower(double diameter) {
    return LEVELS_PER_POWER / std::ceil(levelsPerPixel(diameter));
}

}

FishEyeLens FishEyeLens::held(double enlargement) const {
    if (diameter <= 0)
        return *this;
    FishEyeLens lens = *this;
    lens.power = std::min({power, mildPower(diameter), levelledPower(diameter),
                           levelledPower(diameter * enlargement) / enlargement});
    return lens;
}

double centreMagnification(double power, double diameter) {
    const double squeeze = centreSqueeze(power, diameter);
    return squeeze < 1 ? 1 / (1 - squeeze) : std::numeric_limits<double>::infinity();
}

Ref<Bitmap> fishEyeMap(QSize size, const FishEyeLens& lens) {
    auto map = Bitmap::create(size, Alpha::Opaque, opaque(NO_SHIFT));
    assets::drawDisplaceMask(*map, lens.centre, lens.diameter);
    return map;
}

void applyFishEye(Bitmap& picture, const FishEyeLens& lens) {
    displace(picture, picture, *fishEyeMap(picture.size(), lens), lens.power);
}

}
