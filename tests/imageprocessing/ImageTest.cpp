/*
 * Checks the channel image through its whole path: loading from a bitmap in each format, reading
 * pixels, rendering back, and counting a histogram. It also fixes the exact error messages and
 * that a refused load leaves the image untouched. Expected values depend on the format, since
 * formats differ in how they treat alpha and in how they reduce colours to one channel.
 */
#include "imageprocessing/core/Image.h"

#include "imageprocessing/errors/ImageErrors.h"
#include "imageprocessing/utils/ArgumentTests.h"

#include <gmock/gmock.h>

namespace brimlux::imageprocessing {
namespace {

using enum ImageFormat;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ChannelImage, LoadsAndRendersEveryFormat) {
    // Without conversion, the one-channel formats take the blue value: 7F stays 7F in greyscale,
    // and binary turns white from 80 upwards. With conversion, they take the weighted brightness:
    // pure red gives 0.2126 * 255 = 54, or 0x36, and pure green gives 182, or 0xB6. RGB ignores
    // the flag.
    const struct {
        ImageFormat format;
        bool convertToGrayscale;
        Argb in;
        Argb out;
    } cases[] = {
        {RGB, false, 0xFF010203, 0xFF010203},       {RGB, true, 0x80FF0000, 0xFFFF0000},
        {RGBA, false, 0x80FF0000, 0x80FF0000},      {GRAYSCALE, false, 0xFFFF007F, 0xFF7F7F7F},
        {GRAYSCALE, true, 0x80FF0000, 0xFF363636},  {GRAYSCALE, true, 0xFF00FF00, 0xFFB6B6B6},
        {BINARY, false, 0xFF000080, opaque(WHITE)}, {BINARY, false, 0xFFFFFF7F, opaque(BLACK)},
        {BINARY, true, 0xFF00FF00, opaque(WHITE)},  {BINARY, true, 0xFFFF00FF, opaque(BLACK)},
    };
    for (const auto& [format, convertToGrayscale, in, out] : cases) {
        const auto bitmap = Bitmap::create({3, 2});
        bitmap->setPixel(2, 1, in);
        const Image image = Image::fromBitmapData(*bitmap, format, convertToGrayscale);
        SCOPED_TRACE(qPrintable(image.toString() + QString::number(in, 16)));
        // Untouched pixels of the source are transparent, and formats without alpha show them as
        // opaque black.
        const Argb blank = format == RGBA ? TRANSPARENT : opaque(BLACK);

        EXPECT_EQ(image.getPixel32(2, 1), out);
        // The image is 3 wide, so x = 5 lies outside. Without a bounds check, index 5 of the plane
        // would return the pixel at (2, 1).
        EXPECT_EQ(image.getPixel32(5, 0), blank);
        EXPECT_EQ(image.bitmapData()->pixel(2, 1), out);
        EXPECT_EQ(image.bitmapData()->pixel(1, 1), blank);
        EXPECT_EQ(bitmap->pixel(2, 1), in);
    }
}

TEST(ChannelImage, RendersIntoTheCornerOfALargerTarget) {
    const auto white = Bitmap::create({2, 2}, Alpha::Transparent, 0xC0FFFFFF);
    // RGB and greyscale write colour but leave the target's alpha of 40, RGBA brings its own C0,
    // and binary makes the pixel opaque.
    const std::pair<ImageFormat, Argb> cases[] = {
        {RGB, 0x40FFFFFF}, {GRAYSCALE, 0x40FFFFFF}, {RGBA, 0xC0FFFFFF}, {BINARY, 0xFFFFFFFF}};
    for (const auto& [format, expected] : cases) {
        const auto target = Bitmap::create({3, 3}, Alpha::Transparent, 0x400000FF);
        Image::fromBitmapData(*white, format).render(*target);
        EXPECT_EQ(target->pixel(1, 1), expected) << qPrintable(formatName(format));
        EXPECT_EQ(target->pixel(2, 1), 0x400000FFU);
        EXPECT_EQ(target->pixel(1, 2), 0x400000FFU);
    }
}

TEST(ChannelImage, DescribesItselfAndItsMean) {
    Image image(2, 1, RGB);
    std::ranges::copy(std::array{1, 2}, image.channel(ImageChannel::GREEN).begin());
    // The mean of 1 and 2 loses its fraction.
    EXPECT_EQ(image.getMeanValue(ImageChannel::GREEN), 1);
    EXPECT_EQ(image.toString(), "[Image dim: 2x1, format: ImageFormat.RGB]");
}

TEST(ChannelImage, RefusesMisuseBeforeAnythingChanges) {
    for (const int value : {0, 3})
        EXPECT_THAT([&] { Image(1, 1, static_cast<ImageFormat>(value)); },
                    ThrowsMessage<InvalidImageFormatError>(StrEq("Invalid or unknown ImageFormat")));

    Image image(10, 9, RGB);
    EXPECT_THAT(
        [&] {
            image.loadBitmapData(*Bitmap::create({11, 9}, Alpha::Opaque, WHITE));
        },
        ThrowsMessage<UnequalDimensionsError>(StrEq("Dimensions are not equal. 11x9 != 10x9")));
    // The refused bitmap was white, so a black pixel shows that nothing was copied before the
    // sizes were compared.
    EXPECT_EQ(image.getPixel(0, 0), BLACK);
    for (const int index : {-1, 3})
        EXPECT_THAT([&] { return image.getMeanValue(index); },
                    ThrowsMessage<InvalidChannelError>(StrEq("Invalid Channel")));

    // Formats combine as a mask. RGBA does not stand in for RGB, so the next call throws.
    EXPECT_NO_THROW(FormatTest::require(image, GRAYSCALE | RGB));
    EXPECT_THROW(FormatTest::require(image, GRAYSCALE | RGBA), InvalidImageFormatError);
    EXPECT_NO_THROW(FormatTest::deny(image, BINARY));
    EXPECT_THROW(FormatTest::deny(image, BINARY | RGB), InvalidImageFormatError);
}

TEST(Histogram, CountsEveryFourthPixelOfEveryFourthRow) {
    // The samples are columns 0, 4 and 8 of rows 0 and 4, six in all. Of the pixels set below, the
    // one at (8, 4) is counted, and the two black ones miss the grid by a column or a row.
    const auto bitmap = Bitmap::create({9, 5}, Alpha::Opaque, 0x0A0A0A);
    bitmap->setPixel(8, 4, 0x14FF0A);
    bitmap->setPixel(3, 4, BLACK);
    bitmap->setPixel(4, 1, BLACK);
    Image image = Image::fromBitmapData(*bitmap, RGB);
    image.updateHistogram();
    // A second update must start from zero and not double the counts.
    image.updateHistogram();

    const Histogram& histogram = image.histogram();
    EXPECT_EQ(histogram.channels()[ImageChannel::RED][20], 1);
    // The peak is blue, which is 10 in all six samples. Red and green each have five there.
    EXPECT_EQ(histogram.maxPeak(), 6);
    EXPECT_EQ(histogram.getCount(0, 10), 0);
    // The end is exclusive and the channels are added up: 5 red + 5 green + 6 blue = 16. The red
    // sample at 20 is left out here and makes 17 in the wide range below.
    EXPECT_EQ(histogram.getCount(10, 20), 16);
    EXPECT_EQ(histogram.getCount(-5, 300), 17) << "level 255 is always left out";
    EXPECT_THAT([&] { return histogram.getCount(300, 10); },
                ThrowsMessage<std::invalid_argument>(StrEq("Start is higher than end value")));
}

}
}
