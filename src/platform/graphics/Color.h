/*
 * Splits packed colours into levels and joins levels into them with shifts and masks; no function
 * here premultiplies, and none clamps what it is given.
 */
#pragma once

#include <cstdint>

namespace brimlux::inline platform {

/// A colour packed as 0xRRGGBB.
using Rgb = std::uint32_t;

/// A colour packed as 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Argb TRANSPARENT = 0x00000000;

constexpr Argb opaque(Rgb color) {
    return color | 0xFF000000U;
}

constexpr Rgb rgbOf(Argb color) {
    return color & 0x00FFFFFFU;
}

constexpr int alphaOf(Argb color) {
    return static_cast<int>(color >> 24);
}

constexpr int redOf(Argb color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

constexpr int greenOf(Argb color) {
    return static_cast<int>((color >> 8) & 0xFF);
}

constexpr int blueOf(Argb color) {
    return static_cast<int>(color & 0xFF);
}

/// Each level is 0 to 255.
constexpr Argb packArgb(int alpha, int red, int green, int blue) {
    // Alpha is cast before its shift because a level of 128 or more would reach the sign bit of an
    // int there, whereas red at 255 << 16 stays clear of it.
    return static_cast<Argb>(alpha) << 24 | static_cast<Argb>(red << 16 | green << 8 | blue);
}

}
