#include "assets/Lens.h"
#include "lib/image/FishEye.h"
#include "lib/image/SelectiveFocus.h"
#include "lib/image/Sharpness.h"
#include "platform/graphics/Blur.h"
#include "platform/graphics/Convolution.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

/// Red is the column and green the row, so a pixel tells where it came from.
Ref<Bitmap> coordinates() {
    auto picture = Bitmap::create({256, 256}, Alpha::Opaque);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            picture->setPixel(x, y, packArgb(255, x, y, 0));
    }
    return picture;
}

Ref<Bitmap> stripes() {
    auto picture = Bitmap::create({64, 8}, Alpha::Opaque, opaque(0x606060));
    for (int x = 0; x < 64; x += 16)
        picture->fillRect({x, 0, 8, 8}, opaque(0x909090));
    return picture;
}

TEST(SelectiveFocusTest, DiscIsClearInItsCoreAndRisesEvenlyToItsRimEvenPartlyOffThePicture) {
    const auto mask = discMask({400, 300}, {0.5, 0.5}, 510);
    for (const auto& [point, alpha] : {std::pair{QPoint(0, 0), 0},
                                       {{148, 0}, 0},
                                       {{0, 171}, 51},
                                       {{120, 160}, 121},
                                       {{256, 0}, 255},
                                       {{399, 299}, 255}})
        EXPECT_NEAR(alphaOf(mask->pixel(point.x(), point.y())), alpha, 2) << point.x() << ", " << point.y();
}

TEST(SelectiveFocusTest, BandRisesSteeplyBesideItsLinesAndThenGentlyToTheEdges) {
    const auto level = bandMask({3, 2550}, Qt::Horizontal, 100.0 / 255, 245.0 / 255);
    const auto upright = bandMask({2550, 3}, Qt::Vertical, 100.0 / 255, 245.0 / 255);
    // The second line is nearer its edge than the ramp is long, so the ramp ends at the edge.
    for (const auto& [place, alpha] :
         {std::pair{0, 255}, {400, 229}, {800, 204}, {900, 102}, {1005, 0}, {2445, 0}, {2500, 102}}) {
        EXPECT_NEAR(alphaOf(level->pixel(1, place)), alpha, 2) << place;
        EXPECT_NEAR(alphaOf(upright->pixel(place, 1)), alpha, 2) << place;
    }
}

TEST(SelectiveFocusTest, ColourShiftDrainsOneSideOnlyOutsideItsDeadZone) {
    const auto mask = Bitmap::create({2, 1});
    mask->setPixel(1, 0, opaque(BLACK));
    struct Case {
        double slider;
        int sharpColor;
        int blurredColor;
    };
    for (const Case each :
         {Case{0, 0, 200}, {0.39, 78, 200}, {0.4, 200, 200}, {0.6, 200, 200}, {1, 200, 0}}) {
        const auto picture = Bitmap::create({2, 1}, Alpha::Opaque, packArgb(255, 220, 20, 20));
        blurThroughMask(*picture, *mask, *picture->clone(), each.slider - 0.5);
        const auto colorAt = [&](int x) {
            return redOf(picture->pixel(x, 0)) - greenOf(picture->pixel(x, 0));
        };
        EXPECT_NEAR(colorAt(0), each.sharpColor, 1) << each.slider;
        EXPECT_NEAR(colorAt(1), each.blurredColor, 1) << each.slider;
    }
}

TEST(FishEyeTest, MagnifiesAboutItsCentreWithoutFoldingAndLeavesTheRestAlone) {
    const auto art = assets::displaceMask();
    for (const int diameter : {40, 120, 200}) {
        const auto picture = coordinates();
        applyFishEye(*picture, *art, {{128.5, 100.5}, 1.0 * diameter, 75});
        const auto columnAt = [&](int x) { return redOf(picture->pixel(x, 100)); };
        EXPECT_NEAR(columnAt(128), 128, 1);
        EXPECT_LT(columnAt(128 + diameter / 4), 128 + diameter / 6);
        EXPECT_EQ(columnAt(129 + diameter / 2), 129 + diameter / 2);
        EXPECT_EQ(picture->pixel(250, 250), packArgb(255, 250, 250, 0));
        for (int x = 1; x < 256; ++x)
            ASSERT_GE(columnAt(x), columnAt(x - 1)) << "folded at " << x << " under " << diameter;
    }

    // Only a power that would fold the picture is held down.
    const auto lensed = [&](double power) {
        const auto picture = coordinates();
        applyFishEye(*picture, *art, {{128.5, 100.5}, 200, power});
        return picture->image();
    };
    EXPECT_NE(lensed(75), lensed(65));
}

TEST(SharpnessTest, StrengthFollowsThePreviewsPixelsAndOnlyTheResultIsSharpenedMore) {
    const auto adjusted = [](double sharpness, Rendition rendition) {
        const auto picture = stripes();
        adjustSharpness(*picture, sharpness, {500, 400}, rendition);
        return picture->image();
    };
    const auto expected = stripes();
    EXPECT_EQ(adjusted(50, Rendition::Result), expected->image());

    blur(*expected, *stripes(), {5, 5, 2});
    EXPECT_EQ(adjusted(25, Rendition::Preview), expected->image());
    EXPECT_EQ(adjusted(25, Rendition::Result), expected->image());

    sharpen(*expected, *stripes(), 20);
    EXPECT_EQ(adjusted(64, Rendition::Preview), expected->image());
    sharpen(*expected, *stripes(), 25);
    EXPECT_EQ(adjusted(64, Rendition::Result), expected->image());
}

}
}
