/*
 * Holds the named picture effects to colours and texture layers that are stated independently of
 * them. The fixture keeps one flat picture, and filtered() runs an effect on a clone of it while
 * the picture itself serves as the source. Recipes without textures are checked at a single pixel.
 * The others are rebuilt step by step from a base colour and TextureFilters, then compared through
 * largestDifference() with a small tolerance for rounding.
 */
#include "lib/image/ImageFilters.h"

#include "assets/Textures.h"
#include "geom/ColorMatrix.h"
#include "lib/image/TextureFilters.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Resample.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

class Looks : public testing::Test {
protected:
    // The three channels, 160, 100 and 80, all differ, so a recipe that mixes up channels can't
    // pass by chance.
    static constexpr Rgb CLAY = 0xA06450;

    Ref<Bitmap> filtered(const QString& effect, double strength) const {
        auto target = picture->clone();
        ImageFilters::apply(effect, *target, *picture, strength);
        return target;
    }

    Runtime runtime;
    const Ref<const Bitmap> picture = Bitmap::create({41, 31}, Alpha::Opaque, CLAY);
};

// Gives the widest gap found in a single colour channel; alpha isn't compared. The index runs over
// the pixels of a, so b must hold at least as many. Two empty bitmaps give 0.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t index = 0; index < a.pixels().size(); ++index)
        for (const auto channel : {redOf, greenOf, blueOf})
            largest = std::max(largest, std::abs(channel(a.pixels()[index]) - channel(b.pixels()[index])));
    return largest;
}

// "Negative" is 255 minus each channel: 160, 100, 80 become 95, 155, 175, or 0x5F9BAF. "Low Color"
// at 0 is the luminance, 0.2126 * 160 + 0.7152 * 100 + 0.0722 * 80 = 111.3, or 0x6F; at 1 it lies
// halfway back to CLAY, so red is (111.3 + 160) / 2, rounded to 136. The closing rows that expect
// CLAY are names that ImageFilters must pass over without change, even where TextureFilters knows
// them, as with "Vignette".
TEST_F(Looks, PlainRecipesGiveTheValuesWorkedOutByHand) {
    const struct {
        const char* effect;
        double strength;
        Rgb expected;
    } cases[] = {
        {"Super Rich", 0.5, 0xB05650}, {"Red Pop", 0.5, 0xC06450},     {"Dark Pop", 0.5, 0xA05638},
        {"Blue Pop", 0.5, 0xA06420},   {"Deep Purple", 0.5, 0xA05650}, {"Intense", 1, 0xB35333},
        {"Low Color", 0, 0x6F6F6F},    {"Low Color", 1, 0x886A60},     {"High Color", 0.5, 0xD15931},
        {"High Color", 0, CLAY},       {"B & W", 0.5, 0x6F6F6F},       {"B & W", 1, 0x676767},
        {"Sepia", 0.85, 0x958571},     {"Sepia", 0, 0x7C8571},         {"Emboss", 0, 0x915B49},
        {"Negative", 0, 0x5F9BAF},     {"Textures", 1, CLAY},          {"Noise", 1, CLAY},
        {"Vignette", 1, CLAY},         {"Spy Cam", 1, CLAY},           {"Sepia (Green)", 1, CLAY},
    };
    // (40, 30) is the last pixel of the 41 x 31 picture, so a loop that stops short of the end is
    // noticed.
    for (const auto& [effect, strength, expected] : cases)
        EXPECT_EQ(filtered(effect, strength)->pixel(40, 30), opaque(expected)) << effect << ' ' << strength;
}

/// A texture as it should be laid over the picture.
struct Layer {
    const char* texture;
    double strength;
    BlendMode blendMode;
};

TEST_F(Looks, TexturedRecipesLayTheirTexturesOverTheColourWorkedOutByHand) {
    using enum BlendMode;
    const struct {
        const char* effect;
        Rgb base;
        std::vector<Layer> layers;
        // Only "Mora" sets this. The other rows send a default matrix through the same final step.
        geom::ColorMatrix finish{};
    } cases[] = {
        {"Awake", 0xAA6A38, {{"Vignette", 0.5, Multiply}, {"Shine", 0.2, Normal}}},
        {"Roma", 0xA1492C, {{"Shine", 0.3, Normal}, {"Noise", 0.35, Overlay}}},
        {"Faira", 0xA6593B, {{"Noise", 0.5, Overlay}}},
        {"Mora",
         0xC04850,
         {{"Shine", 0.9, Normal}},
         geom::ColorMatrix().adjustContrast(0.1).adjustBrightness(15)},
        {"Husk", CLAY, {{"Blue Vignette", 0.6, Overlay}, {"Noise", 0.6, Overlay}}},
        {"Pro-X2", 0x924A32, {{"Blue Vignette", 0.4, Overlay}, {"Vignette", 0.2, Multiply}}},
        {"Lomo", 0x986566, {{"Noise", 0.25, Overlay}}},
        {"Lomo 2",
         0xA05650,
         {{"Shine", 0.25, Normal}, {"Vignette", 0.3, Multiply}, {"Noise", 0.65, Overlay}}},
    };
    for (const auto& [effect, base, layers, finish] : cases) {
        const auto expected = Bitmap::create(picture->size(), Alpha::Opaque, base);
        // Each texture blends with the result of the one before, so the order in the list is part
        // of the recipe.
        for (const auto& [texture, strength, blendMode] : layers)
            TextureFilters::apply(texture, *expected, strength, blendMode);
        applyColorMatrix(*expected, *expected, finish.filter());
        EXPECT_LE(largestDifference(*filtered(effect, 1), *expected), 2) << effect;
    }
}

TEST_F(Looks, VintageFadesThenAddsUnstretchedGrainAndAVignette) {
    EXPECT_EQ(filtered("Vintage", 0)->image(), picture->image());

    const auto grain = assets::texture(assets::Texture::Noise);
    // The strip is exactly as wide as the grain, so grain drawn at its own size fills each row.
    // Grain squeezed into the 8 rows would give other pixels.
    const auto aged = Bitmap::create({grain->width(), 8}, Alpha::Opaque, CLAY);
    const auto expected = Bitmap::create(aged->size(), Alpha::Opaque, 0x70574C);
    // The same bitmap is target and source here, so the effect has to cope with reading what it
    // writes.
    ImageFilters::apply("Vintage", *aged, *aged, 1);
    draw(*expected, *grain, {.blendMode = BlendMode::Overlay});
    TextureFilters::apply("Vignette", *expected, 0.25);
    EXPECT_LE(largestDifference(*aged, *expected), 2);
}

TEST_F(Looks, EveryTextureShowsAndFollowsItsStrength) {
    // Starting with the plain picture makes a texture that changes nothing at strength 1 fail.
    // Adding each result makes two names that give the same image fail too.
    std::vector<QImage> seen{picture->image()};
    for (const char* name : {"Vignette", "Blue Vignette", "Noise", "Shine", "Coffee Stain", "Aged Paper",
                             "Creased Paper", "Dirt", "Sludge", "Paint", "Spy Cam", "Spill", "Ink Roller"}) {
        const auto target = picture->clone();
        TextureFilters::apply(name, *target, 0);
        EXPECT_EQ(target->image(), picture->image()) << name;
        // Goes onto the same target, which the call at strength 0 must have left as it was.
        TextureFilters::apply(name, *target, 1);
        EXPECT_EQ(std::ranges::count(seen, target->image()), 0) << name;
        seen.push_back(target->image());
    }
}

TEST_F(Looks, AThumbnailGetsTheSameLookFromTheMiniatureTextures) {
    constexpr QSize THUMBNAIL(300, 240);
    for (const char* look : {"Awake", "Roma", "Husk", "Lomo 2"}) {
        const auto large = Bitmap::create(THUMBNAIL * 2, Alpha::Opaque, CLAY);
        const auto small = Bitmap::create(THUMBNAIL, Alpha::Opaque, CLAY);
        for (const auto& each : {large, small})
            ImageFilters::apply(look, *each, *each->clone());
        // Both are brought to 75 x 60, because largestDifference() pairs pixels by index and needs
        // bitmaps of equal size.
        EXPECT_LE(largestDifference(*resized(*small, THUMBNAIL / 4), *resized(*large, THUMBNAIL / 4)), 4)
            << look;
    }
}

TEST_F(Looks, ATextureIsStretchedOrKeepsItsShapeInTheBottomRightCorner) {
    const auto paper = assets::texture(assets::Texture::InkRoller);
    const QSize half = paper->size() / 2;
    // Each target matches half the paper along one side and is 20 along the other, so a texture
    // that keeps its shape at half size fits one side exactly.
    for (const QSize size : {QSize(half.width(), 20), QSize(20, half.height())}) {
        const auto target = Bitmap::create(size, Alpha::Opaque);
        TextureFilters::apply("Ink Roller", *target, 1, BlendMode::Normal);
        EXPECT_LE(largestDifference(*target, *resized(*paper, size)), 1);

        // Expected result of keeping the shape: the half-size paper is shifted so that its bottom
        // right corner meets that of the target. One offset is 0, the other is 20 minus the
        // paper's half side.
        const auto corner = Bitmap::create(size, Alpha::Opaque);
        copyPixels(*corner, *resized(*paper, half),
                   {size.width() - half.width(), size.height() - half.height()});
        // The target still holds the stretched texture, so the match also needs Normal at strength
        // 1 to cover it fully.
        TextureFilters::apply("Ink Roller", *target, 1, BlendMode::Normal, true);
        EXPECT_LE(largestDifference(*target, *corner), 1);
    }
}

}
}
