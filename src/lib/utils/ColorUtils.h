#pragma once

#include "platform/graphics/Color.h"

#include <optional>

namespace brimlux::inline lib {

/// A colour as hue, saturation and value.
struct Hsv {
    std::optional<int> h; ///< Whole degrees, 0 to 359. A grey has none.
    double s = 0;         ///< 0 to 100.
    double v = 0;         ///< 0 to 100.
};

/// Converts between packed colours and HSV, and finds and whitens the yellows of teeth.
class ColorUtils {
public:
    static constexpr int YELLOW_MIN_H = 30;
    static constexpr int YELLOW_MAX_H = 95;
    static constexpr int YELLOW_MIN_S = 5;
    static constexpr int YELLOW_MAX_S = 100;
    static constexpr int YELLOW_MIN_V = 63;

    /// Ignores the top byte. Fractions are dropped, except from the value of a grey.
    [[nodiscard]] static Hsv rgb2hsv(Rgb color);

    /// `hue` is in degrees, 0 or more; `sat` and `val` are 0 to 100.
    [[nodiscard]] static Rgb hsv2rgb(double hue, double sat, double val);

    /// A higher `sensitivity`, 0 to 1, takes in more orange and darker shades.
    [[nodiscard]] static bool isYellow(const Hsv& hsv, double sensitivity = 0.5);
    [[nodiscard]] static bool isYellow(Rgb color, double sensitivity = 0.5);

    /// A yellow comes back a little paler and brighter, without its top byte; any other colour as it is.
    [[nodiscard]] static Rgb whitenIfYellow(Rgb color, double sensitivity = 0.5, double strength = 0.5);
};

}
