/*
 * Puts the named borders, and the overlay and underlay they can be made of, on plain blue pictures
 * and reads back single pixels or counts of a colour. Frames are red by default, so the channels
 * tell frame from picture even where the two blend. The positions read lie just inside and just
 * outside an expected edge, which pins down widths, corners and scales.
 */
#include "lib/image/ImageBorders.h"

#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

constexpr Argb PHOTO = 0xFF0000FF;
constexpr Argb RED = 0xFFFF0000;

class Borders : public testing::Test {
protected:
    static Ref<Bitmap> photo(QSize size = {200, 100}) { return Bitmap::create(size, Alpha::Opaque, PHOTO); }

    static Ref<Bitmap> framed(const QString& name, QSize size, Rgb color = rgbOf(RED)) {
        auto bitmap = photo(size);
        ImageBorders::apply(name, *bitmap, color);
        return bitmap;
    }

    Runtime runtime;
};

TEST_F(Borders, PlainFramesHaveTheirWidthAndRoundedCorners) {
    const struct {
        const char* name;
        int width;
        /// How far along the diagonal a circle of that corner lies from the window's square corner.
        int cornerCut;
    } cases[] = {{"Thin", 25, 9}, {"Thick", 50, 18}};
    for (const auto& [name, width, cornerCut] : cases) {
        SCOPED_TRACE(name);
        const auto bitmap = framed(name, {1000, 500});
        EXPECT_EQ(bitmap->pixel(500, width - 1), RED);
        EXPECT_EQ(bitmap->pixel(500, width), PHOTO);
        EXPECT_EQ(bitmap->pixel(1000 - width, 250), RED);
        EXPECT_EQ(bitmap->pixel(999 - width, 250), PHOTO);
        // A corner of radius r leaves r * (1 - 0.707) on each axis of the diagonal, about 8.8 for
        // a radius of 30. The two pixels read lie on either side of that point and keep clear of
        // its blended edge.
        EXPECT_EQ(bitmap->pixel(width + cornerCut - 2, width + cornerCut - 2), RED);
        EXPECT_EQ(bitmap->pixel(width + cornerCut + 1, width + cornerCut + 1), PHOTO);
    }
}

TEST_F(Borders, NoRadiusIsSquareAndNoMarginIsNoFrame) {
    const auto bitmap = photo();
    // With a margin of 0 the radius and the colour have nothing to act on, so the picture must
    // come back unchanged, as it must from the named border that follows.
    ImageBorders::borderOverlay(*bitmap, 0.5, WHITE, 0, 0.1);
    ImageBorders::apply("Colors & Patterns", *bitmap);
    EXPECT_EQ(bitmap->image(), photo()->image());

    ImageBorders::borderOverlay(*bitmap, 0, rgbOf(RED), 0.1);
    // A margin of 0.1 gives 10 pixels on this picture of 200 by 100. Without a radius the frame
    // still covers (9, 9) and the window starts sharply at (10, 10).
    EXPECT_EQ(bitmap->pixel(9, 9), RED);
    EXPECT_EQ(bitmap->pixel(10, 10), PHOTO);
}

TEST_F(Borders, AuraReachesFurtherIntoThePictureThanFeathered) {
    const auto aura = framed("Aura", {400, 300});
    const auto feathered = framed("Feathered", {400, 300});
    EXPECT_EQ(feathered->pixel(200, 0), RED);
    // The feathered edge is half faded about 20 pixels in and gone by 40, where the aura still
    // tints the picture.
    EXPECT_NEAR(redOf(feathered->pixel(200, 19)), 128, 3);
    EXPECT_EQ(feathered->pixel(200, 40), PHOTO);
    EXPECT_GT(redOf(aura->pixel(200, 40)), 20);
    EXPECT_EQ(aura->pixel(200, 150), PHOTO);
}

TEST_F(Borders, EveryArtFrameIsItsOwnAndOnlyTheTornOnesTakeTheColour) {
    const QSize size(120, 90);
    const QStringList torn{"Matte", "Painted", "Fuzzy Edges", "Torn"};
    const QStringList painted{"Polaroid",  "Polaroid 2",  "Old Paper", "Old Paper 2", "Fancy White",
                              "Fancy Red", "Fancy Black", "Grunge 1",  "Grunge 2",    "Grunge 3",
                              "Grunge 4",  "Cartoon",     "Leaves",    "Balloons"};
    // The plain picture is the first entry, so a border that changes nothing fails just like one
    // that repeats an earlier border.
    std::vector<QImage> seen{photo(size)->image()};
    for (const QString& name : torn + painted) {
        SCOPED_TRACE(qPrintable(name));
        const auto bitmap = framed(name, size);
        EXPECT_EQ(bitmap->size(), size);
        EXPECT_GT(blueOf(bitmap->pixel(60, 45)) - redOf(bitmap->pixel(60, 45)), 200) << "the picture shows";
        // Pure red can come only from the colour passed in, as it must for the torn frames and
        // must not for the painted ones.
        EXPECT_EQ(std::ranges::count(bitmap->pixels(), RED) > 0, torn.contains(name));
        EXPECT_EQ(std::ranges::count(seen, bitmap->image()), 0);
        seen.push_back(bitmap->image());
    }
}

TEST_F(Borders, AnArtFrameShrinksThePictureAboutItsCentreOntoItsBackground) {
    const auto bitmap = Bitmap::create({200, 200});
    bitmap->fillRect({0, 0, 150, 200}, PHOTO);
    ImageBorders::apply("Fancy Red", *bitmap);
    // The photo's right edge lies 50 from the centre and ends up 40 from it, a scale of 0.8.
    // Beyond it the picture is transparent and the white background shows.
    EXPECT_EQ(bitmap->pixel(139, 100), PHOTO);
    EXPECT_EQ(bitmap->pixel(140, 100), opaque(WHITE));
}

TEST_F(Borders, ThePatternIsTiledAtItsScaleAroundTheWindow) {
    const auto pattern = Bitmap::create({16, 16}, Alpha::Opaque, WHITE);
    pattern->fillRect({0, 0, 8, 16}, RED);
    for (const int scale : {1, 2}) {
        const auto bitmap = photo();
        ImageBorders::borderUnderlay(*bitmap, *pattern, 1, scale, 1);
        // A scale of 2 halves the tile from 16 pixels to 8. Column 52 is 4 into its tile at scale
        // 1, and column 26 is 2 into its tile at scale 2, both in the red half; 60 and 30 fall in
        // the white half.
        EXPECT_EQ(bitmap->pixel(52 / scale, 19), RED);
        EXPECT_EQ(bitmap->pixel(60 / scale, 19), opaque(WHITE));
        EXPECT_EQ(bitmap->pixel(100, 20), PHOTO);
        EXPECT_NE(bitmap->pixel(100, 80), PHOTO);
        // The window's square corner would be at (20, 20), so this pixel shows pattern because of
        // the rounding alone.
        EXPECT_NE(bitmap->pixel(25, 25), PHOTO) << "cut off by the corner";
        EXPECT_EQ(bitmap->pixel(29, 29), PHOTO);
    }
}

TEST_F(Borders, ThePatternShowsThroughTransparencyAndFillsAWindowThatHasClosed) {
    const auto pattern = Bitmap::create({2, 2}, Alpha::Opaque, RED);
    const auto holed = Bitmap::create({20, 10}, Alpha::Transparent, PHOTO);
    holed->setPixel(5, 5, TRANSPARENT);
    ImageBorders::borderUnderlay(*holed, *pattern, 0);
    EXPECT_EQ(holed->pixel(5, 5), RED);
    // Without a frame the pattern shows just through the one transparent pixel, and the other 199
    // of the 200 are untouched.
    EXPECT_EQ(std::ranges::count(holed->pixels(), PHOTO), 199);

    const auto panorama = photo({400, 50});
    ImageBorders::borderUnderlay(*panorama, *pattern, 1);
    // On so flat a picture the frame's two sides meet and no window is left, so the pattern covers
    // every pixel.
    EXPECT_EQ(std::ranges::count(panorama->pixels(), RED), 400 * 50);
}

}
}
