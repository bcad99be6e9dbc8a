#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace brimlux::tools {

inline constexpr double PI = std::numbers::pi;
inline constexpr double TURN = 2 * PI;

/// A colour to compute with: levels from 0 to 1, not premultiplied.
struct Ink {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// Lighter or darker.
    [[nodiscard]] constexpr Ink operator*(double factor) const {
        return {red * factor, green * factor, blue * factor, alpha};
    }
    [[nodiscard]] constexpr Ink withAlpha(double value) const { return {red, green, blue, value}; }
};

[[nodiscard]] constexpr Ink ink(QRgb rgb) {
    return {qRed(rgb) / 255.0, qGreen(rgb) / 255.0, qBlue(rgb) / 255.0};
}

[[nodiscard]] constexpr Ink grey(double level) {
    return {level, level, level};
}

[[nodiscard]] constexpr double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// Rises smoothly from 0 at `from` to 1 at `to`; `to` may be the smaller.
[[nodiscard]] constexpr double ramp(double from, double to, double value) {
    const double t = unit((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

[[nodiscard]] constexpr Ink mix(Ink from, Ink to, double amount) {
    const double t = unit(amount);
    return {from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
            from.blue + (to.blue - from.blue) * t, from.alpha + (to.alpha - from.alpha) * t};
}

[[nodiscard]] inline double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

[[nodiscard]] inline double fraction(double value) {
    return value - std::floor(value);
}

/// The colour at a point of a picture; x and y run from 0 to 1.
using Shader = std::function<Ink(double x, double y)>;

/// Dithering hides the bands that a gentle gradient shows in 8 bits.
enum class Rounding { Nearest, Dithered };

/// The picture has an alpha channel only if the shader uses it.
[[nodiscard]] QImage shade(QSize size, const Shader& shader, Rounding rounding = Rounding::Nearest);

}
