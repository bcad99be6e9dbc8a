/*
 * Exercises the pixel operations of ImageProcessing on small bitmaps whose results can be worked
 * out by hand. Filters, blemish repair and flips change the bitmap they are given, while turning
 * and size capping return one. Geometry is checked with numbered pixels and exact equality.
 * Blemish repair is checked with distance(), since its result only has to come close to the
 * surrounding colour.
 */
#include "lib/image/ImageProcessing.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

constexpr Argb SKIN = 0xFFC89678;
constexpr Argb SPOT = 0xFF501E14;

/// An opaque bitmap whose pixels hold the given small numbers, row after row.
Ref<Bitmap> numbered(QSize size, std::initializer_list<Rgb> numbers) {
    auto bitmap = Bitmap::create(size, Alpha::Opaque);
    std::ranges::transform(numbers, bitmap->editPixels().begin(), opaque);
    return bitmap;
}

// The widest gap in one colour channel, with alpha left out. SPOT and SKIN are 120 apart: 200 - 80
// in red and 150 - 30 in green.
int distance(Argb a, Argb b) {
    return std::max(
        {std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
}

// Inputs with little or no alpha must still come out with alpha 0xFF. In the autoContrast row the
// largest channel, 213, is raised to 255, and 100 grows by the same factor: 100 * 255 / 213 =
// 119.7, rounded to 120 or 0x78.
TEST(ImageProcessing, ChannelFiltersLeaveThePictureOpaque) {
    const struct {
        void (*operation)(Bitmap&);
        Argb in;
        Argb out;
    } cases[] = {{ImageProcessing::invert, TRANSPARENT, 0xFFFFFFFF},
                 {ImageProcessing::emboss, 0x80FF0000, 0xFFE80000},
                 {ImageProcessing::autoContrast, 0xFF6400D5, 0xFF7800FF},
                 {ImageProcessing::autoBrightness, 0x80FF0000, 0xFFFF0000}};
    for (const auto& [operation, in, out] : cases) {
        const auto bitmap = Bitmap::create({3, 1}, Alpha::Transparent, in);
        operation(*bitmap);
        EXPECT_EQ(bitmap->pixel(2, 0), out);
    }
}

// Half of the pixels are at 50 and half at 200. Stretching moves them to 1 and 255, almost the
// full range.
TEST(ImageProcessing, AutoBrightnessStretchesADullPicture) {
    const auto bitmap = Bitmap::create({8, 4}, Alpha::Opaque, 0x323232);
    bitmap->fillRect({4, 0, 4, 4}, 0xC8C8C8);
    ImageProcessing::autoBrightness(*bitmap);
    EXPECT_EQ(bitmap->pixel(0, 0), 0xFF010101U);
    EXPECT_EQ(bitmap->pixel(7, 3), 0xFFFFFFFFU);
}

// The position is the top left corner of the disc's bounding square, not its centre: {10, 20} with
// radius 16 spans x 10 to 42 and y 20 to 52, the same square as the skin, with its centre at (26,
// 36) in the middle of the spot.
TEST(FixBlemish, HidesASpotUnderTheColourAroundItAndTouchesNothingElse) {
    const auto picture = Bitmap::create({60, 60}, Alpha::Opaque, opaque(WHITE));
    picture->fillRect({10, 20, 32, 32}, SKIN);
    picture->fillRect({25, 35, 3, 3}, SPOT);
    const auto full = picture->clone();
    const auto beyondFull = picture->clone();
    const auto half = picture->clone();
    ImageProcessing::fixBlemish(*full, {10, 20}, 16, 1);
    // A strength above 1 has to act exactly like 1.
    ImageProcessing::fixBlemish(*beyondFull, {10, 20}, 16, 2);
    ImageProcessing::fixBlemish(*half, {10, 20}, 16, 0.5);

    EXPECT_LE(distance(full->pixel(26, 36), SKIN), 3);
    // The spot starts 120 away from SKIN, so half strength must leave a distance between 21 and
    // 59: visibly faded, but not gone.
    EXPECT_GT(distance(half->pixel(26, 36), SKIN), 20);
    EXPECT_LT(distance(half->pixel(26, 36), SKIN), distance(SPOT, SKIN) / 2);
    // Columns 9 and 42 are the first ones outside the disc on either side.
    EXPECT_EQ(full->pixel(9, 36), opaque(WHITE));
    EXPECT_EQ(full->pixel(42, 36), opaque(WHITE));
    EXPECT_EQ(beyondFull->image(), full->image());
}

TEST(FixBlemish, NeverDarkensClearSkin) {
    // Besides an ordinary small disc, these cover one that runs over the bottom right corner, one
    // centred at (0.5, 0.5) that hangs mostly outside, one wholly outside the 20 x 20 picture, and
    // radii of 1, 0 and below.
    const std::pair<QPointF, int> discs[] = {{{14, 14}, 6}, {{-7.5, -7.5}, 8}, {{30, 30}, 4}, {{8, 8}, 2},
                                             {{8, 8}, 1},   {{8, 8}, 0},       {{8, 8}, -3}};
    for (const auto& [position, radius] : discs) {
        const auto picture = Bitmap::create({20, 20}, Alpha::Opaque, SKIN);
        ImageProcessing::fixBlemish(*picture, position, radius, 1);
        for (const Argb color : picture->pixels())
            ASSERT_LE(distance(color, SKIN), 2) << "radius " << radius;
    }
}

// The disc spans columns 2 to 18, but skin ends at column 12. If the empty pixels beyond counted
// as black, the centre at (10, 10) would darken.
TEST(FixBlemish, TheEmptySurroundOfACutOutIsNotTakenForBlack) {
    const auto picture = Bitmap::create({20, 20});
    picture->fillRect({0, 0, 12, 20}, SKIN);
    ImageProcessing::fixBlemish(*picture, {2, 2}, 8, 1);
    EXPECT_LE(distance(picture->pixel(10, 10), SKIN), 2);
}

TEST(FixBlemish, ATinyDiscStillFadesItsSpot) {
    const auto picture = Bitmap::create({8, 8}, Alpha::Opaque, SKIN);
    picture->setPixel(4, 4, SPOT);
    // Radius 2 from {2, 2} puts the centre at (4, 4), right on the spot. So small a disc only has
    // to bring the distance from 120 to below 20.
    ImageProcessing::fixBlemish(*picture, {2, 2}, 2, 1);
    EXPECT_LT(distance(picture->pixel(4, 4), SKIN), 20);
}

TEST(ImageProcessing, TurnsClockwiseIntoANewBitmap) {
    const auto source = numbered({3, 2}, {1, 2, 3, 4, 5, 6});
    // Zero and negative counts leave the picture unturned, and whole rounds drop out: 7 turns
    // equal 3.
    const std::pair<int, Ref<Bitmap>> cases[] = {{0, source},
                                                 {-1, source},
                                                 {1, numbered({2, 3}, {4, 1, 5, 2, 6, 3})},
                                                 {2, numbered({3, 2}, {6, 5, 4, 3, 2, 1})},
                                                 {7, numbered({2, 3}, {3, 6, 2, 5, 1, 4})}};
    for (const auto& [count, expected] : cases) {
        const auto result = ImageProcessing::rotateBy90(count, *source);
        EXPECT_EQ(result->image(), expected->image()) << count;
        // Even an unturned result must be a bitmap of its own, so that changing it leaves the
        // source alone.
        EXPECT_NE(result, source);
    }
}

// The first flag swaps rows and the second swaps columns: 1 2 / 3 4 becomes 3 4 / 1 2, then 4 3 /
// 2 1. With both flags off nothing changes.
TEST(ImageProcessing, TheVerticalFlipComesFirst) {
    const auto bitmap = numbered({2, 2}, {1, 2, 3, 4});
    ImageProcessing::flipBitmap(*bitmap, true, false);
    EXPECT_EQ(bitmap->image(), numbered({2, 2}, {3, 4, 1, 2})->image());
    ImageProcessing::flipBitmap(*bitmap, false, true);
    ImageProcessing::flipBitmap(*bitmap, false, false);
    EXPECT_EQ(bitmap->image(), numbered({2, 2}, {4, 3, 2, 1})->image());
}

TEST(ImageProcessing, CapSizeShrinksOntoWhiteAndKeepsEverySide) {
    // The longer side becomes 100 and the other is cut to a whole number, 200 / 3 = 66.7 giving
    // 66, but it never falls below 1: 1 x 900 would otherwise lose its width.
    const std::pair<QSize, QSize> cases[] = {
        {{300, 200}, {100, 66}}, {{200, 200}, {100, 100}}, {{1, 900}, {1, 100}}};
    for (const auto& [size, expected] : cases) {
        const auto capped =
            ImageProcessing::capSize(Bitmap::create(size, Alpha::Transparent, 0x80FF0000), 100);
        EXPECT_EQ(capped->size(), expected);
        // Red at alpha 128 over white leaves 255 - 128 = 127, or 0x7F, in green and blue.
        EXPECT_EQ(capped->pixel(expected.width() - 1, expected.height() - 1), 0xFFFF7F7FU);
    }
    const auto small = Bitmap::create({100, 60});
    // A longer side equal to the cap is still within it, and the same bitmap comes back rather
    // than a copy.
    EXPECT_EQ(ImageProcessing::capSize(small, 100), small);
}

}
}
