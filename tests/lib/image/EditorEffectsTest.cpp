/*
 * Checks the editor's selective focus, fish-eye and sharpness effects on small synthetic pictures
 * whose pixels can be foretold. Masks are read at single points against their ramps. For the
 * fish-eye, held() first limits the lens's power, fishEyeMap turns the lens into levels of
 * displacement, and applyFishEye moves the pixels; the tests look at the moved picture as well as
 * at the map itself. Sharpness is compared with the plain blur and sharpen calls it should amount
 * to.
 */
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
    // At 256 pixels a side every column and row number fits exactly into one colour channel.
    auto picture = Bitmap::create({256, 256}, Alpha::Opaque);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            picture->setPixel(x, y, packArgb(255, x, y, 0));
    }
    return picture;
}

Ref<Bitmap> stripes() {
    // Light and dark stripes, each 8 pixels wide, give blurring and sharpening edges to act on.
    auto picture = Bitmap::create({64, 8}, Alpha::Opaque, opaque(0x606060));
    for (int x = 0; x < 64; x += 16)
        picture->fillRect({x, 0, 8, 8}, opaque(0x909090));
    return picture;
}

TEST(SelectiveFocusTest, DiscIsClearInItsCoreAndRisesEvenlyToItsRimEvenPartlyOffThePicture) {
    // The centre is in pixels, here the middle of the corner pixel, so most of the disc lies off
    // the picture. The expected values fit a clear core of radius 150 and a rim at 255: (0, 171)
    // is 171 away, and (171 - 150) / 105 * 255 = 51.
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
    // The lines fall at 1000 and 2450 of 2550. Before the first, alpha drops from 255 to 204 over
    // 800 pixels and then to 0 over 200, so 900 is halfway at 102. After the second it has just
    // 100 pixels to reach 204, so 2500 is halfway too.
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
    // The transparent left pixel stands for the sharp side and the opaque right one for the
    // blurred side.
    mask->setPixel(1, 0, opaque(BLACK));
    struct Case {
        double slider;
        int sharpColor;
        int blurredColor;
    };
    // Red less green measures the colour: 220 - 20 = 200 is untouched and 0 is grey. Below the
    // dead zone the sharp side keeps the slider's share, 0.39 * 200 = 78; from 0.4 to 0.6 both
    // sides keep everything.
    for (const Case each :
         {Case{0, 0, 200}, {0.39, 78, 200}, {0.4, 200, 200}, {0.6, 200, 200}, {1, 200, 0}}) {
        const auto picture = Bitmap::create({2, 1}, Alpha::Opaque, packArgb(255, 220, 20, 20));
        // The blurred picture is a plain copy, so any difference comes from the colour shift
        // alone.
        blurThroughMask(*picture, *mask, *picture->clone(), each.slider - 0.5);
        const auto colorAt = [&](int x) {
            return redOf(picture->pixel(x, 0)) - greenOf(picture->pixel(x, 0));
        };
        EXPECT_NEAR(colorAt(0), each.sharpColor, 1) << each.slider;
        EXPECT_NEAR(colorAt(1), each.blurredColor, 1) << each.slider;
    }
}

TEST(FishEyeTest, MagnifiesAboutItsCentreWithoutFoldingAndLeavesTheRestAlone) {
    for (const int diameter : {40, 120, 200}) {
        const auto picture = coordinates();
        applyFishEye(*picture, FishEyeLens{{128.5, 100.5}, 1.0 * diameter, 75}.held());
        const auto columnAt = [&](int x) { return redOf(picture->pixel(x, 100)); };
        EXPECT_NEAR(columnAt(128), 128, 1);
        // Under a lens of 120, column 158 must show a source column below 148: the picture is
        // spread outwards from the centre.
        EXPECT_LT(columnAt(128 + diameter / 4), 128 + diameter / 6);
        EXPECT_EQ(columnAt(129 + diameter / 2), 129 + diameter / 2);
        EXPECT_EQ(picture->pixel(250, 250), packArgb(255, 250, 250, 0));
        // A source column smaller than the one to its left would mean that the picture doubles
        // back on itself.
        for (int x = 1; x < 256; ++x)
            ASSERT_GE(columnAt(x), columnAt(x - 1)) << "folded at " << x << " under " << diameter;
    }

    // A mild lens keeps its power: at 400 pixels, 75 enlarges the centre 1.7 times.
    const auto lensed = [&](double power) {
        const auto picture = coordinates();
        applyFishEye(*picture, FishEyeLens{{128.5, 100.5}, 400, power}.held());
        return picture->image();
    };
    // Had held() cut both powers to one limit, the two pictures would be equal.
    EXPECT_NE(lensed(75), lensed(65));
}

/// What the lens's map does along its rows and columns: the least step of the source from one pixel to the
/// next, and the enlargement across the middle twentieth of the lens.
struct MapReading {
    double leastStep;
    double centreMagnification;
};

MapReading readMap(const FishEyeLens& at) {
    // The lens is moved to the middle of a square slightly larger than itself, so all of it is on
    // the map and a neutral margin surrounds it.
    const int side = static_cast<int>(std::ceil(at.diameter)) + 4;
    const FishEyeLens lens{{side / 2.0, side / 2.0}, at.diameter, at.power};
    const auto map = fishEyeMap({side, side}, lens);
    // Level 128 means no shift. Under a power of 75, level 228 takes its pixel from 100 * 75 / 256
    // = 29.3 pixels further on.
    const auto sourceOf = [&](int level, int place) { return place + (level - 128) * lens.power / 256; };
    double least = 1;
    for (int row = 0; row < side; ++row) {
        for (int place = 1; place < side; ++place) {
            // Red shifts along rows and green along columns. As the map is square, one pair of
            // loop counters serves both, with the coordinates swapped for green.
            least = std::min({least,
                              sourceOf(redOf(map->pixel(place, row)), place) -
                                  sourceOf(redOf(map->pixel(place - 1, row)), place - 1),
                              sourceOf(greenOf(map->pixel(row, place)), place) -
                                  sourceOf(greenOf(map->pixel(row, place - 1)), place - 1)});
        }
    }
    const int middle = side / 2;
    const int reach = std::max(2, side / 40);
    const double across = sourceOf(redOf(map->pixel(middle + reach, middle)), middle + reach) -
                          sourceOf(redOf(map->pixel(middle - reach, middle)), middle - reach);
    // The width on the map over the width of its source: 10 pixels fed from 4 are an enlargement
    // of 2.5.
    return {least, 2 * reach / across};
}

// The diameters are those of the lens at its smallest, its starting and its largest Size on the devices'
// previews, each with the enlargement of its full-size result.
TEST(FishEyeTest, HoldsThePowerOnlyWhereTheLensWouldSmearOrStepBackward) {
    struct Case {
        double diameter;
        double enlargement;
        bool keepsPower;
    };
    for (const auto& [diameter, enlargement, keepsPower] : {Case{20, 1, false},
                                                            {43.4, 2.008, false},
                                                            {71.5, 2.435, false},
                                                            {108.4, 2.008, false},
                                                            {178.7, 2.435, false},
                                                            {216.8, 2.008, false},
                                                            {282.6, 3.08, true},
                                                            {357.4, 2.435, true},
                                                            {518.5, 1.679, true},
                                                            {565.7, 1.539, true},
                                                            {1131, 1.539, true}}) {
        SCOPED_TRACE(testing::Message() << diameter << " enlarged " << enlargement);
        const FishEyeLens lens = FishEyeLens{{}, diameter, 75}.held(enlargement);
        // The comparison is exact, so a lens that needs no limit must come back with its power
        // unchanged. Where it is limited, the next check caps the enlargement at three times.
        EXPECT_EQ(lens.power == 75, keepsPower) << lens.power;
        EXPECT_LE(centreMagnification(lens.power, diameter), 3.001);
        // The limit is found for the preview's lens but must also hold for the larger one of the
        // full-size result, so both maps are read.
        for (const FishEyeLens& drawn : {lens, lens.scaled(enlargement)}) {
            const MapReading map = readMap(drawn);
            EXPECT_GE(map.leastStep, 0) << "at " << drawn.diameter;
            // Levels are whole numbers, and one level under a power of 75 is 0.29 of a pixel, so
            // the reading can only come near the computed value.
            EXPECT_NEAR(map.centreMagnification / centreMagnification(drawn.power, drawn.diameter), 1, 0.08)
                << "at " << drawn.diameter;
        }
    }
    // Power and diameter count by their ratio: 75 / 200 equals 150 / 400.
    EXPECT_EQ(centreMagnification(75, 200), centreMagnification(150, 400));
    EXPECT_TRUE(std::isinf(centreMagnification(92, 196)));
}

// The lens meets the grey field smoothly, and its level falls most steeply at its centre, where it magnifies.
TEST(FishEyeTest, TheLensMeetsTheGreyFieldSmoothlyAndPullsTowardsItsCentre) {
    constexpr int SIDE = 768;
    const auto map = Bitmap::create({SIDE, SIDE}, Alpha::Opaque, opaque(0x808080));
    assets::drawDisplaceMask(*map, {SIDE / 2.0, SIDE / 2.0}, SIDE);
    // Left of the centre the level is above 128, which points right, and below the centre it is
    // under 128, which points up. Both fetch pixels from nearer the centre.
    EXPECT_GT(redOf(map->pixel(SIDE / 4, SIDE / 2)), 200);
    EXPECT_LT(greenOf(map->pixel(SIDE / 2, 3 * SIDE / 4)), 56);
    // The slope is given per radius, so dividing by half the side yields levels per pixel.
    // Rounding to whole levels can lift a single fall to the next integer, hence the ceil below.
    const double slopePerPixel = assets::DISPLACE_MASK_CENTRE_SLOPE / (SIDE / 2.0);
    for (int along = 1; along < SIDE; ++along) {
        ASSERT_EQ(map->pixel(along, 0), opaque(0x808080));
        ASSERT_EQ(map->pixel(SIDE - 1, along), opaque(0x808080));
        const int fall = redOf(map->pixel(along - 1, SIDE / 2)) - redOf(map->pixel(along, SIDE / 2));
        ASSERT_LE(fall, std::ceil(slopePerPixel)) << along;
    }
}

TEST(SharpnessTest, StrengthFollowsThePreviewsPixelsAndOnlyTheResultIsSharpenedMore) {
    const auto adjusted = [](double sharpness, Rendition rendition) {
        const auto picture = stripes();
        // The strength is to follow the preview's size of 500 by 400, which is passed for both
        // renditions, and not the 64 by 8 of the picture.
        adjustSharpness(*picture, sharpness, {500, 400}, rendition);
        return picture->image();
    };
    const auto expected = stripes();
    // 50 is the neutral middle of the slider; lower values blur and higher ones sharpen.
    EXPECT_EQ(adjusted(50, Rendition::Result), expected->image());

    blur(*expected, *stripes(), {5, 5, 2});
    EXPECT_EQ(adjusted(25, Rendition::Preview), expected->image());
    EXPECT_EQ(adjusted(25, Rendition::Result), expected->image());

    // Every expectation starts from fresh stripes, so the blur above does not carry over. At 64
    // the preview is sharpened by 20 and the result by 25.
    sharpen(*expected, *stripes(), 20);
    EXPECT_EQ(adjusted(64, Rendition::Preview), expected->image());
    sharpen(*expected, *stripes(), 25);
    EXPECT_EQ(adjusted(64, Rendition::Result), expected->image());
}

}
}
