/*
 * Runs the image filters on small made-up images and compares exact channel values. Flat images
 * show what a filter does to one colour, and stripes wide enough for the histogram's sampling grid
 * show how levels are mapped. LevelsCorrection is tested both finding its own end points and using
 * the caller's.
 */
#include "imageprocessing/errors/ImageErrors.h"
#include "imageprocessing/filters/LevelsCorrection.h"
#include "imageprocessing/filters/NativeFilter.h"

#include <gmock/gmock.h>

namespace brimlux::imageprocessing {
namespace {

using enum ImageFormat;
using testing::ElementsAre;

Image flatImage(Rgb color, ImageFormat format = RGB) {
    return Image::fromBitmapData(*Bitmap::create({5, 5}, Alpha::Opaque, color), format);
}

/// One row of greys, each as wide as a step of the histogram's grid.
Image stripes(const std::vector<int>& levels) {
    // The histogram samples one pixel per DETAIL columns, so this width makes each stripe count
    // once.
    Image image(static_cast<int>(levels.size()) * Histogram::DETAIL, 1, RGB);
    for (int index = 0; index < image.numChannels(); ++index)
        for (int x = 0; x < image.width(); ++x)
            image.channel(index)[x] = levels[x / Histogram::DETAIL];
    return image;
}

Image ramp() {
    const auto levels = std::views::iota(0, 256);
    return stripes({levels.begin(), levels.end()});
}

std::vector<int> stripeLevels(const Image& image, const std::vector<int>& stripes, int plane = 0) {
    std::vector<int> levels;
    for (const int stripe : stripes)
        levels.push_back(image.channel(plane)[stripe * Histogram::DETAIL]);
    return levels;
}

// The image is taken by value, so the filter changes a copy of what the caller holds. One corner
// pixel is enough for a flat image.
Argb filtered(IFilter&& filter, Image image) {
    filter.apply(image);
    return image.getPixel32(0, 0);
}

TEST(ChannelFilters, InvertTurnsEveryPlaneThatItsFirstImageHad) {
    // Alpha is turned as well: FF becomes 00, as 0A becomes F5.
    EXPECT_EQ(filtered(Invert(), flatImage(0x0A141E, RGBA)), 0x00F5EBE1U);
    EXPECT_EQ(filtered(Invert(), flatImage(WHITE, BINARY)), opaque(BLACK));
    EXPECT_EQ(filtered(Invert(), flatImage(BLACK, BINARY)), opaque(WHITE));

    // The filter keeps to the planes of its first image. That one had no alpha, so the RGBA image
    // after it keeps its alpha of FF.
    Invert reused;
    Image first = flatImage(BLACK);
    reused.apply(first);
    EXPECT_EQ(filtered(std::move(reused), flatImage(0x0A141E, RGBA)), 0xFFF5EBE1U);
}

TEST(ChannelFilters, QuickContrastIsAPlainGain) {
    // The default gain is 1.2: 0x64 is 100 and becomes 120, or 0x78, while 213 would become 255.6
    // and stops at 255.
    EXPECT_EQ(filtered(QuickContrastCorrection(), flatImage(0x6400D5, RGBA)), 0xFF7800FFU);
    EXPECT_EQ(filtered(QuickContrastCorrection(0.5), flatImage(0x646464, GRAYSCALE)), 0xFF323232U);
}

TEST(ChannelFilters, EmbossIsLitFromTheUpperLeftAndLeavesNoRim) {
    Image flat = flatImage(0x6E6E6E);
    Emboss().apply(flat);
    // Comparing the whole picture shows that edge pixels, which lack some neighbours, come out
    // like the inner ones.
    EXPECT_EQ(flat.bitmapData()->image(), flatImage(0x646464).bitmapData()->image());

    Image dot(3, 3, GRAYSCALE);
    // Index 4 is the centre of the 3 x 3 plane. Its light spills to the pixels above and to the
    // left, and the ones below and to the right stay 0.
    dot.channel(ImageChannel::GRAY)[4] = 220;
    Emboss().apply(dot);
    EXPECT_TRUE(std::ranges::equal(dot.channel(0), std::array{255, 200, 0, 200, 200, 0, 0, 0, 0}));
}

TEST(ChannelFilters, BinaryImagesAreRefused) {
    EXPECT_THROW(filtered(Emboss(), flatImage(WHITE, BINARY)), InvalidImageFormatError);
    EXPECT_THROW(filtered(LevelsCorrection(), flatImage(WHITE, BINARY)), InvalidImageFormatError);
}

TEST(LevelsCorrection, ClipsBothEndsAndStretchesTheRest) {
    LevelsCorrection levels;
    Image image = ramp();
    levels.apply(image);
    EXPECT_THAT(levels.from(), ElementsAre(5, 5, 5));
    EXPECT_THAT(levels.to(), ElementsAre(250, 250, 250));
    // Values below the lower point become 0, and the range between the points is stretched over 1
    // to 255: 128 gives 1 + 123 / 245 * 254 = 128.5, rounded to 129.
    EXPECT_THAT(stripeLevels(image, {4, 5, 6, 128, 249, 250, 255}), ElementsAre(0, 1, 2, 129, 254, 255, 255));

    Image halves = stripes({50, 200});
    // This pixel lies between the histogram's samples, so it leaves the end points at 50 and 200.
    // Half way between them, it becomes 1 + 0.5 * 254 = 128. The reused filter has to find these
    // points anew.
    halves.channel(0)[1] = 125;
    levels.apply(halves);
    EXPECT_THAT(stripeLevels(halves, {0, 1}), ElementsAre(1, 255));
    EXPECT_EQ(halves.channel(0)[1], 128);
}

TEST(LevelsCorrection, LeavesAlonePlanesWithNoRangeToStretch) {
    for (const Rgb color : {BLACK, WHITE, 0x808080U, 0xFF0000U})
        EXPECT_EQ(filtered(LevelsCorrection(), flatImage(color)), opaque(color));

    // One bright stripe in 500 is so small a share that clipping leaves a single level, and the
    // plane must then stay as it was.
    std::vector<int> nightSky(500, 0);
    nightSky[1] = 200;
    Image image = stripes(nightSky);
    LevelsCorrection().apply(image);
    EXPECT_THAT(stripeLevels(image, {0, 1}), ElementsAre(0, 200));
}

TEST(LevelsCorrection, ObeysTheCallersPointsAndClampsGammas) {
    Image image = ramp();
    // Red has equal points and turns into a step at 100. Green's gamma of 2 takes the root: 50 /
    // 200 = 0.25 becomes 0.5, hence 128. Blue's points are reversed, which inverts it.
    LevelsCorrection(false, {100, 0, 200}, {1, 2, 1}, {100, 200, 100}).apply(image);
    EXPECT_THAT(stripeLevels(image, {99, 100, 101}, ImageChannel::RED), ElementsAre(0, 1, 255));
    EXPECT_THAT(stripeLevels(image, {0, 50, 200}, ImageChannel::GREEN), ElementsAre(1, 128, 255));
    EXPECT_THAT(stripeLevels(image, {100, 150, 201}, ImageChannel::BLUE), ElementsAre(255, 128, 0));

    EXPECT_THAT(LevelsCorrection(false, {}, {20, 0.05, 1}).gamma(), ElementsAre(9.99, 0.1, 1));
}

}
}
