/*
 * Checks how far a picture is enlarged when it is turned, and that turning one of a single colour
 * changes no pixel.
 */
#include "app/editors/geometry/Straightening.h"

#include <gtest/gtest.h>

namespace brimlux::app {
namespace {

TEST(Straightening, ZoomsWithTheAngleButNeverLessThanCoversTheFrame) {
    EXPECT_DOUBLE_EQ(straighteningZoom({400, 300}, 0), 1);
    EXPECT_NEAR(straighteningZoom({300, 400}, -20), 1.4267, 1e-4);
    // Covering the frame takes cos 5° + 300 / 200 * sin 5° = 1.1269, which decides here. At -20
    // degrees the same sum is about 1.3957, less than the 1.4267 expected above, so there the
    // angle sets the zoom.
    EXPECT_NEAR(straighteningZoom({300, 200}, 5), 1.1269, 1e-4);
}

TEST(Straightening, APlainPictureStaysPlainToItsCorners) {
    const std::array<QSize, 6> sizes{{{300, 200}, {200, 200}, {97, 411}, {1, 1}, {1, 5000}, {5000, 1}}};
    for (const QSize size : sizes) {
        for (const double degrees : {0.0, 0.25, -5.0, 9.75, 20.0}) {
            for (const auto& plain : {Bitmap::create(size, Alpha::Opaque, 0xFFC08040),
                                      Bitmap::create(size, Alpha::Transparent, 0x80FFFFFF)}) {
                EXPECT_TRUE(straightened(*plain, degrees)->image() == plain->image())
                    << size.width() << " x " << size.height() << " at " << degrees;
            }
        }
    }
}

}
}
