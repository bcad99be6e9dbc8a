/*
 * Checks the generated pictures built into the program, from their bytes to what they look like.
 * One test runs the generator again and compares its output with the embedded files; the others
 * load patterns, textures, frames and interface sheets and measure their pixels. The helpers
 * reduce a picture to a few numbers: the largest channel difference, the contrast of a sample, and
 * the sharpness of the step where a tile meets its own copy.
 */
#include "assets/Frames.h"
#include "assets/GeneratedPicture.h"
#include "assets/Patterns.h"
#include "assets/Textures.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Files.h"

#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brimlux::assets {
namespace {

// gtest builds the fixture anew for each test, so each has a Runtime of its own that lasts until
// the test ends.
class GeneratedArt : public testing::Test {
    Runtime runtime_;
};

int difference(Argb one, Argb other) {
    return std::max({std::abs(redOf(one) - redOf(other)), std::abs(greenOf(one) - greenOf(other)),
                     std::abs(blueOf(one) - blueOf(other)), std::abs(alphaOf(one) - alphaOf(other))});
}

/// How far a sample of the pixels strays from the first of them.
int contrast(const Bitmap& bitmap) {
    const std::span pixels = bitmap.pixels();
    int most = 0;
    // 37 shares no factor with a width that is a power of two, so the samples wander over the
    // columns instead of staying in a few.
    for (std::size_t index = 0; index < pixels.size(); index += 37)
        most = std::max(most, difference(pixels[index], pixels[0]));
    return most;
}

Argb centreOf(const Bitmap& bitmap) {
    return bitmap.pixel(bitmap.width() / 2, bitmap.height() / 2);
}

/// The step from the last line of a square tile to the first is no sharper than the sharpest step inside it.
void expectSeamless(const Bitmap& tile) {
    const int side = tile.width();
    ASSERT_EQ(tile.height(), side);
    const std::uint32_t* pixels = tile.pixels().data();
    // The first pair takes columns as lines, one pixel apart, and walks down each; the second
    // takes rows and walks along them.
    for (const auto& [lineStride, pixelStride] : {std::pair{1, side}, {side, 1}}) {
        std::vector<double> steps;
        for (int line = 0; line < side; ++line) {
            const std::uint32_t* here = pixels + line * lineStride;
            const std::uint32_t* next = pixels + (line + 1) % side * lineStride;
            int sum = 0;
            for (int at = 0; at < side * pixelStride; at += pixelStride)
                sum += std::abs(qGray(here[at]) - qGray(next[at]));
            steps.push_back(static_cast<double>(sum) / side);
        }
        // The seam is left out of the maximum it is held against, and may exceed it by 15 percent.
        EXPECT_LE(steps.back(), 1.15 * *std::max_element(steps.begin(), steps.end() - 1))
            << (lineStride == 1 ? "across" : "down");
    }
}

TEST_F(GeneratedArt, AnotherRunOfTheGeneratorGivesTheEmbeddedBytes) {
    const QTemporaryDir output;
    // `execute` gives the exit code, or a negative number when the program cannot start or
    // crashes, so 0 covers all of these.
    ASSERT_EQ(QProcess::execute(ART_GENERATOR, {ART_PHOTOGRAPH, ART_MOTIFS, output.path()}), 0);

    const QDir embedded(":/generated");
    int compared = 0;
    for (QDirIterator files(embedded.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();
         ++compared) {
        const QString path = embedded.relativeFilePath(files.next());
        const Result<QByteArray> again = readFile(output.filePath(path));
        EXPECT_TRUE(again && *again == *readFile(files.filePath())) << qPrintable(path);
    }
    // Without this, an empty resource folder would pass, as the loop would compare nothing.
    EXPECT_GT(compared, patternNames().size() + TEXTURE_COUNT + FRAME_COUNT);
}

TEST_F(GeneratedArt, EveryPatternIsASeamlessTileOfItsOwn) {
    QSet<std::size_t> digests;
    for (const QString& name : patternNames()) {
        SCOPED_TRACE(qPrintable(name));
        const Ref<Bitmap> tile = pattern(name);
        EXPECT_TRUE(tile->isOpaque());
        EXPECT_GT(contrast(*tile), 16);
        expectSeamless(*tile);
        digests.insert(qHashBits(tile->pixels().data(), tile->pixels().size_bytes()));
    }
    // Two patterns with the same pixels share a digest and would bring the count below 141.
    EXPECT_EQ(digests.size(), 141);
}

TEST_F(GeneratedArt, BackgroundTilesAreSeamless) {
    for (const char* name : {"WhiteTileGrid", "WhiteTileDots", "BlackTileGrid", "BlackTileDots"}) {
        SCOPED_TRACE(name);
        expectSeamless(*loadGenerated(QString("ui/bg%1.png").arg(name)));
    }
}

TEST_F(GeneratedArt, EveryTextureIsLargeAndDecodedOnce) {
    const Ref<const Bitmap> first = texture(Texture{0});
    for (int index = 0; index < TEXTURE_COUNT; ++index) {
        SCOPED_TRACE(index);
        const Ref<const Bitmap> picture = texture(Texture{index});
        EXPECT_GE(std::min(picture->width(), picture->height()), 1024);
        EXPECT_GT(contrast(*picture), 32);
    }
    // Asked for again after all the others, the texture must still equal the Ref taken before the
    // loop.
    EXPECT_EQ(texture(Texture{0}), first);
}

TEST_F(GeneratedArt, VignettesAndGrainLeaveTheExposureOfTheMiddleAlone) {
    EXPECT_LE(difference(centreOf(*texture(Texture::Vignette)), opaque(WHITE)), 1);
    EXPECT_LE(difference(centreOf(*texture(Texture::VignetteBlue)), opaque(0x808080)), 12);

    const std::span grain = texture(Texture::Noise)->pixels().first(100'000);
    double sum = 0;
    for (const Argb pixel : grain)
        sum += greenOf(pixel);
    // The mean may stray from the middle of the range by one step at most, or the grain would
    // lighten or darken the picture as a whole.
    EXPECT_NEAR(sum / static_cast<double>(grain.size()), 128, 1);
}

TEST_F(GeneratedArt, EveryFrameHasAClearWindowAndHidesTheMarginAroundAShrunkenPhotograph) {
    const std::map<Frame, double> photographScales{
        {Frame::CleanPolaroid, 0.9}, {Frame::DirtyPolaroid1, 0.9}, {Frame::DirtyFrame1, 0.95},
        {Frame::DirtyFrame2, 0.95},  {Frame::ClassicWhite, 0.9},   {Frame::ClassicRed, 0.8},
        {Frame::ClassicBlack, 0.8},  {Frame::Grunge1, 0.95},       {Frame::Cartoon1, 0.55},
        {Frame::Leaves, 0.65},       {Frame::Balloons, 0.97}};
    for (int index = 0; index < FRAME_COUNT; ++index) {
        SCOPED_TRACE(index);
        const Ref<const Bitmap> art = frame(Frame{index});
        EXPECT_EQ(alphaOf(centreOf(*art)), 0);

        const auto scale = photographScales.find(Frame{index});
        // `near` is how far the edge of the shrunken photograph lies from the edge of the art. For
        // art 1000 pixels wide and a scale of 0.9 it is 50, and `far` is 949. A frame that is not
        // in the map is checked along its outermost pixels.
        const int near = scale == photographScales.end() ? 0 : qRound(art->width() * (1 - scale->second) / 2);
        const int far = art->width() - 1 - near;
        int thinnest = 255;
        // Walks the four sides of that square at once. One see-through pixel on it would show the
        // photograph's edge. The width serves for both directions, so the art has to be as high as
        // it is wide.
        for (int along = near; along <= far; ++along) {
            for (const int edge : {near, far})
                thinnest =
                    std::min({thinnest, alphaOf(art->pixel(along, edge)), alphaOf(art->pixel(edge, along))});
        }
        EXPECT_EQ(thinnest, 255);
    }
}

// The red-eye tool mends exactly the area of the first frame.
TEST_F(GeneratedArt, TheRippleHas29CellsAndStartsAsADiscThatFillsOne) {
    const Ref<Bitmap> sheet = loadGenerated("ui/TouchAnimation.png");
    // Whole divisions leave out a partial cell. As 29 is prime, the cells have to lie in a single
    // row or column.
    EXPECT_EQ((sheet->width() / 85) * (sheet->height() / 85), 29);
    for (int y = 0; y < 85; ++y) {
        for (int x = 0; x < 85; ++x) {
            const double distance = std::hypot(x - 42, y - 42);
            // Pixels 0 to 84 have their centre at 42. The ring between 42 and 43 is the smoothed
            // rim, where any alpha will do.
            if (distance <= 42 || distance >= 43) {
                ASSERT_EQ(alphaOf(sheet->pixel(x, y)), distance <= 42 ? 255 : 0) << x << ", " << y;
            }
        }
    }
}

TEST_F(GeneratedArt, ThePaletteHasAColourOfItsOwnEvery30Pixels) {
    const Ref<Bitmap> palette = loadGenerated("ui/colorPanel.png");
    QSet<Argb> colors;
    // A cell counts when 28 of its 30 pixels fit, so the last one may lack its gap.
    for (int y = 0; y + 28 <= palette->height(); y += 30) {
        for (int x = 0; x + 28 <= palette->width(); x += 30) {
            const Argb color = palette->pixel(x + 4, y + 4);
            EXPECT_EQ(alphaOf(color), 255);
            // Up to the hairline along the cell's edge.
            EXPECT_EQ(palette->pixel(x + 26, y + 26), color);
            EXPECT_FALSE(colors.contains(color));
            colors.insert(color);
        }
    }
    EXPECT_TRUE(colors.contains(opaque(BLACK)) && colors.contains(opaque(WHITE)));
}

}
}
