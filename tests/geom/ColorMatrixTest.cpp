/*
 * Checks colour matrices built by chained adjustments. One test compares the coefficients with the
 * identity; the other applies each matrix to a single pixel and compares the result with a colour
 * worked out by hand.
 */
#include "geom/ColorMatrix.h"

#include <gmock/gmock.h>

namespace brimlux::geom {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

TEST(ColorMatrix, NeutralStepsAndWholeTurnsAreTheIdentity) {
    ColorMatrix neutral;
    neutral.adjustSaturation(1).adjustContrast(0).adjustBrightness(0).adjustHue(0).adjustHue(360);
    neutral.rotateRed(360).rotateGreen(0).rotateBlue(-360);
    // A turn of 360 degrees goes through sines and cosines that are not exact, hence the
    // tolerance. After a reset nothing is left to round, so the next check is exact.
    EXPECT_THAT(neutral.filter(), Pointwise(DoubleNear(1e-12), ColorMatrix::IDENTITY));
    EXPECT_EQ(ColorMatrix().adjustHue(40).reset().filter(), ColorMatrix::IDENTITY);
}

TEST(ColorMatrix, MapsColoursAsWorkedOutByHand) {
    const struct {
        const char* what;
        ColorMatrix matrix;
        Rgb in;
        Rgb out;
    } cases[] = {
        {"the grey of red", ColorMatrix().adjustSaturation(0), 0xFF0000, 0x363636},
        {"the grey of green", ColorMatrix().adjustSaturation(0), 0x00FF00, 0xB6B6B6},
        {"no contrast", ColorMatrix().adjustContrast(-1), 0x10C0F0, 0x808080},
        {"contrast by channel", ColorMatrix().adjustContrast(0, 0.5, -0.15), 0x94A8A8, 0x94BCA2},
        {"brightness by channel", ColorMatrix().adjustBrightness(1, 0, -3), 0x101010, 0x11100D},
        {"brightness, then contrast", ColorMatrix().adjustBrightness(20).adjustContrast(1), 0x646464,
         0x707070},
        {"contrast, then brightness", ColorMatrix().adjustContrast(1).adjustBrightness(20), 0x646464,
         0x5C5C5C},
        {"no clamping on the way", ColorMatrix().adjustContrast(1).adjustBrightness(-200), 0xFAFAFA,
         0xACACAC},
        {"a quarter of the hue circle", ColorMatrix().adjustHue(90), 0xC86432, 0x329223},
        {"half of the hue circle", ColorMatrix().adjustHue(180), 0xC86432, 0x2387B9},
        {"about red", ColorMatrix().rotateRed(90), 0x102030, 0x100020},
        {"about green", ColorMatrix().rotateGreen(90), 0x102030, 0x302000},
        {"about blue", ColorMatrix().rotateBlue(90), 0x102030, 0x001030},
    };
    // The order of steps matters. Contrast 1 doubles the distance from 128: 100 brightened by 20
    // gives 120, then 112, while contrast first gives 72, then 92. Values may leave the byte range
    // midway: 250 becomes 372, and less 200 is 172.
    for (const auto& [what, matrix, in, out] : cases) {
        const auto bitmap = Bitmap::create({1, 1}, Alpha::Transparent, opaque(in));
        applyColorMatrix(*bitmap, *bitmap, matrix.filter());
        EXPECT_EQ(bitmap->pixel(0, 0), opaque(out)) << what;
    }
}

}
}
