/*
 * Checks the splitting, lookup and merging of channels against a per-pixel calculation, and the
 * conversion of bitmaps to ARGB bytes and back, including byte counts that do not fit the size.
 */
#include "platform/graphics/Channels.h"

#include "platform/graphics/KernelTest.h"

namespace brimlux::kerneltest {
namespace {

TEST(Channels, SplitLookUpAndMerge) {
    LookupTable negative{};
    for (int level = 0; level < 256; ++level)
        negative[level] = 255 - level;
    forEachCase([&](const Bitmap& source) {
        std::vector<std::uint8_t> red(source.pixels().size());
        auto blue = red;
        auto alpha = red;
        splitChannels(source, {.red = red, .blue = blue, .alpha = alpha});
        applyLookup(red, negative);
        const auto target = source.clone();
        // Blue goes in as green and no blue is given, so the expected blue is 0.
        mergeChannels(*target, {.red = red, .green = blue, .alpha = alpha});
        EXPECT_TRUE(matches(*target, [&](int x, int y) {
            const Levels in = unpremultiplied(levelsAt(source, x, y));
            return premultiplied({255 - in[0], in[2], 0, in[ALPHA]});
        }));
    });
}

TEST(ArgbBytes, AreBigEndianAndUnpremultiplied) {
    const auto bitmap = Bitmap::create({2, 1}, Alpha::Transparent, 0xFF123456);
    // Alpha 0x33 is 51, a fifth of 255, so blue 100 is held as 20 and comes back exactly.
    bitmap->setPixel(1, 0, 0x33FF0064);
    EXPECT_EQ(toArgbBytes(*bitmap).toHex(), "ff12345633ff0064");
}

TEST(ArgbBytes, RoundTripEveryPremultipliedLevelExactly) {
    const auto roundTrip = [](const Bitmap& source) {
        // The extra byte in front shifts the pixels off their alignment, which the reader must
        // cope with.
        const QByteArray unaligned = "x" + toArgbBytes(source);
        const auto back = fromArgbBytes(source.size(), QByteArrayView(unaligned).sliced(1));
        ASSERT_TRUE(back);
        EXPECT_TRUE(std::ranges::equal((*back)->pixels(), source.pixels()));
        EXPECT_EQ((*back)->isOpaque(), std::ranges::min(source.pixels()) >= opaque(BLACK));
    };
    forEachCase(roundTrip);

    const auto everyLevel = Bitmap::create({256, 256});
    // The row is the alpha and the column the level, capped at the alpha as premultiplied colour
    // requires.
    for (int i = 0; std::uint32_t & pixel : everyLevel->editPixels()) {
        pixel = packArgb(i / 256, std::min(i % 256, i / 256), 0, i / 256);
        ++i;
    }
    roundTrip(*everyLevel);
}

TEST(ArgbBytes, RefuseASizeThatTheBytesDoNotFill) {
    const QByteArray bytes(15, '\xFF');
    // Two by two needs 16 bytes, one more than given. The negative sides multiply to one pixel, so
    // the product alone does not rule them out.
    for (const QSize size : {QSize(2, 2), QSize(0, 1), QSize(-1, -1), QSize(1 << 30, 1 << 30)})
        EXPECT_FALSE(fromArgbBytes(size, bytes));
}

}
}
