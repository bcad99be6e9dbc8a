#include "lib/utils/ColorUtils.h"

#include "platform/core/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double MAX_LEVEL = 255;
constexpr double PERCENT = 100;
constexpr int FULL_TURN_DEGREES = 360;
constexpr double SECTOR_DEGREES = 60;

/// How far the sensitivity moves the lower limits of yellow, either way.
constexpr double HUE_REACH = 10;
constexpr double VALUE_REACH = 13;

/// Whitening lifts the value of colours darker than this, by up to `VALUE_LIFT`.
constexpr double BRIGHT_VALUE = 90;
constexpr double VALUE_LIFT = 2;

/// The saturation that whitening at full strength takes away: the deeper the stain, the more.
double saturationLoss(double saturation) {
    if (saturation > 40)
        return 15;
    return saturation > 30 ? 5 : 2;
}

int lowerLimit(int middle, double reach, double sensitivity) {
    return static_cast<int>(middle + (reach - 2 * reach * sensitivity));
}

int levelOf(double share) {
    return static_cast<int>(share * MAX_LEVEL);
}

}

Hsv ColorUtils::rgb2hsv(Rgb color) {
    const double red = redOf(color) / MAX_LEVEL;
    const double green = greenOf(color) / MAX_LEVEL;
    const double blue = blueOf(color) / MAX_LEVEL;
    const auto [low, high] = std::minmax({red, green, blue});
    if (low == high)
        return {.h = std::nullopt, .s = 0, .v = high * PERCENT};

    // The weakest channel names the third of the colour wheel that lies opposite it.
    const double range = high - low;
    const double sectors = red == low     ? 3 - (green - blue) / range
                           : green == low ? 5 - (blue - red) / range
                                          : 1 - (red - green) / range;
    return {.h = static_cast<int>(sectors * SECTOR_DEGREES) % FULL_TURN_DEGREES,
            .s = std::floor(range / high * PERCENT),
            .v = std::floor(high * PERCENT)};
}

Rgb ColorUtils::hsv2rgb(double hue, double sat, double val) {
    const double sectors = std::fmod(hue, FULL_TURN_DEGREES) / SECTOR_DEGREES;
    const double fraction = sectors - std::floor(sectors);
    const double saturation = sat / PERCENT;
    const double value = val / PERCENT;

    const int high = levelOf(value);
    const int low = levelOf(value * (1 - saturation));
    const int falling = levelOf(value * (1 - saturation * fraction));
    const int rising = levelOf(value * (1 - saturation * (1 - fraction)));
    const std::array bySector{packArgb(0, high, rising, low), packArgb(0, falling, high, low),
                              packArgb(0, low, high, rising), packArgb(0, low, falling, high),
                              packArgb(0, rising, low, high), packArgb(0, high, low, falling)};
    return bySector[static_cast<std::size_t>(sectors)];
}

bool ColorUtils::isYellow(const Hsv& hsv, double sensitivity) {
    return hsv.h && *hsv.h >= lowerLimit(YELLOW_MIN_H, HUE_REACH, sensitivity) && *hsv.h < YELLOW_MAX_H &&
           hsv.s > YELLOW_MIN_S && hsv.s < YELLOW_MAX_S &&
           hsv.v > lowerLimit(YELLOW_MIN_V, VALUE_REACH, sensitivity);
}

bool ColorUtils::isYellow(Rgb color, double sensitivity) {
    return isYellow(rgb2hsv(color), sensitivity);
}

Rgb ColorUtils::whitenIfYellow(Rgb color, double sensitivity, double strength) {
    const Hsv hsv = rgb2hsv(color);
    if (!isYellow(hsv, sensitivity))
        return color;
    TRACE << "IS Yellow";
    TRACE << "h: " << *hsv.h << ", s:" << hsv.s << " , v:" << hsv.v;
    return hsv2rgb(*hsv.h, hsv.s - saturationLoss(hsv.s) * strength,
                   hsv.v < BRIGHT_VALUE ? hsv.v + VALUE_LIFT * strength : hsv.v);
}

}
