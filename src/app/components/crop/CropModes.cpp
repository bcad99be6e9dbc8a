/*
 * Looks up a shape's proportion by its exact text in a small fixed table.
 */
#include "app/components/crop/CropModes.h"

#include <array>

namespace brimlux::app::CropModes {
namespace {

// At 125 per cent, a short side of 80 makes a long side of 100.
struct Ratio {
    const char* mode;
    int percent;
};

constexpr std::array RATIOS{
    Ratio{SQUARE, 100},      Ratio{FOUR_BY_THREE, 133}, Ratio{GOLDEN, 161},
    Ratio{FOUR_BY_SIX, 150}, Ratio{FIVE_BY_SEVEN, 140}, Ratio{EIGHT_BY_TEN, 125},
};

}

std::optional<int> ratioPercent(const QString& mode) {
    for (const Ratio& ratio : RATIOS) {
        if (mode == ratio.mode)
            return ratio.percent;
    }
    return std::nullopt;
}

}
