#pragma once

#include "platform/core/Signal.h"
#include "platform/graphics/Color.h"

#include <array>

namespace brimlux::inline lib {

/// The colours that can mark presses, selections and titles, and the one in force.
class AccentColors {
public:
    static constexpr Rgb BLUE = 0x33B5E5;
    static constexpr Rgb RED = 0xB61212;
    static constexpr Rgb AQUA = 0x45E4F5;
    static constexpr Rgb ORANGE = 0xFF6F28;
    static constexpr Rgb GREEN = 0x10A263;
    static constexpr Rgb PINK = 0xE31DC0;
    static constexpr Rgb PURPLE = 0x7F42EE;
    static constexpr Rgb LIME_GREEN = 0x39FB32;
    static constexpr Rgb BRONZE = 0x8E4703;
    static constexpr Rgb DEFAULT = BLUE;

    /// What the settings panel offers, in its order.
    static constexpr std::array OFFERED{BLUE, RED, AQUA, ORANGE, GREEN, PINK, PURPLE};

    [[nodiscard]] static Rgb currentColor();
    /// The accent swatch of `SharedBitmaps` and every slider follow by themselves.
    static void setCurrentColor(Rgb color);
    /// Black or white, whichever reads on the accent in force.
    [[nodiscard]] static Rgb inkColor();

    [[nodiscard]] static Signal<Rgb>& changed();
};

}
