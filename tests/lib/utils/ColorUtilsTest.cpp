/*
 * Pins down the conversions between RGB and HSV, the range of colours that counts as yellow, and
 * the whitening built on both. Hue is in degrees, saturation and value in percent, and a grey has
 * no hue at all.
 */
#include "lib/utils/ColorUtils.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

TEST(ColorUtils, ConvertsBothWaysInEverySectorOfTheWheel) {
    const struct {
        Rgb color;
        int hue;
    } cases[] = {{0xFF0000, 0},   {0xFF7F00, 30},  {0x7FFF00, 90}, {0x00FF7F, 150},
                 {0x007FFF, 210}, {0x7F00FF, 270}, {0xFF007F, 330}};
    for (const auto& [color, hue] : cases) {
        // Hues a full turn apart must give the same colour.
        EXPECT_EQ(ColorUtils::hsv2rgb(hue, 100, 100), color) << hue;
        EXPECT_EQ(ColorUtils::hsv2rgb(hue + 360, 100, 100), color) << hue;
        EXPECT_EQ(ColorUtils::hsv2rgb(hue, 100, 0), BLACK) << hue;
        // Both directions drop fractions, which can cost a degree.
        EXPECT_NEAR(ColorUtils::rgb2hsv(opaque(color)).h.value(), hue, 1);
    }
}

TEST(ColorUtils, DropsFractionsExceptFromTheValueOfAGrey) {
    // For 220, 200, 130 the hue is 60 * 70 / 90 = 46.7, the saturation 90 / 220 = 40.9 % and the
    // value 220 / 255 = 86.3 %, each cut to a whole number.
    const Hsv stain = ColorUtils::rgb2hsv(0xDCC882);
    EXPECT_EQ(std::tie(stain.h, stain.s, stain.v), std::tuple(46, 40, 86));

    const Hsv grey = ColorUtils::rgb2hsv(0x808080);
    EXPECT_FALSE(grey.h);
    EXPECT_EQ(grey.s, 0);
    EXPECT_NEAR(grey.v, 50.196, 0.001);
}

// The rows fit lower limits of 40 - 20 * sensitivity for hue and 77 - 26 * sensitivity for value,
// fractions dropped: at 0.52 these are 29 and 63. Sensitivity doesn't move the other limits: hue
// 95, saturation 5 or 100, and a missing hue are refused even at 1.
TEST(ColorUtils, SensitivityMovesTheLimitsOfYellow) {
    const struct {
        Hsv hsv;
        double sensitivity;
        bool isYellow;
    } cases[] = {
        {{30, 50, 64}, 0.5, true},  {{29, 50, 64}, 0.5, false},  {{30, 50, 63}, 0.5, false},
        {{29, 50, 63}, 0.52, true}, {{28, 50, 63}, 0.52, false}, {{29, 50, 62}, 0.52, false},
        {{40, 50, 77}, 0, true},    {{39, 50, 77}, 0, false},    {{20, 50, 51}, 1, true},
        {{94, 6, 90}, 0.5, true},   {{95, 50, 90}, 1, false},    {{60, 5, 90}, 1, false},
        {{60, 100, 90}, 1, false},  {{{}, 50, 90}, 1, false},
    };
    for (const auto& [hsv, sensitivity, isYellow] : cases)
        EXPECT_EQ(ColorUtils::isYellow(hsv, sensitivity), isYellow)
            << hsv.h.value_or(-1) << ' ' << hsv.s << ' ' << hsv.v << " at " << sensitivity;
}

TEST(ColorUtils, WhitensDeeperStainsMoreAndLeavesOtherColours) {
    EXPECT_EQ(ColorUtils::whitenIfYellow(0xDCC882), 0xDDCA8AU);
    // Saturation 60 loses 15 points, while 20 in the next line loses only 2.
    EXPECT_EQ(ColorUtils::whitenIfYellow(0xFFFF66, 0.5, 1), ColorUtils::hsv2rgb(60, 45, 100));
    EXPECT_EQ(ColorUtils::whitenIfYellow(0xFFFFCB, 0.5, 1), ColorUtils::hsv2rgb(60, 18, 100));
    // Fully saturated yellow, a grey and a red all fall outside the yellow range.
    for (const Rgb color : {0xFFFF00U, 0x808080U, 0xC86464U})
        EXPECT_EQ(ColorUtils::whitenIfYellow(color, 1, 1), color);
}

}
}
