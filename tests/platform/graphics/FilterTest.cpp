/*
 * Checks the picture filters against plain per-pixel formulas worked out in doubles. Colour
 * matrices and convolution are computed on unpremultiplied colours and premultiplied again at the
 * end, while blur and displacement weigh premultiplied levels directly. Sharpening and glow are
 * pinned by single pixels of small drawn shapes. A last test runs several filters through the ways
 * a target can relate to its source: separate, identical, sharing pixels with a clone, or opaque.
 */
#include "platform/graphics/Blur.h"
#include "platform/graphics/ColorMatrixFilter.h"
#include "platform/graphics/Convolution.h"
#include "platform/graphics/Displacement.h"
#include "platform/graphics/KernelTest.h"

namespace brimlux::kerneltest {
namespace {

// Each row of five holds the weights of red, green, blue and alpha, then an offset; the rows give
// the new red, green, blue and alpha. The last row here passes alpha through unchanged.
constexpr ColorCoefficients KEEPS_ALPHA{1.4, -0.3, 0.2, 0.1, -20, 0.3, 0.6, 0.1, 0, 15,
                                        -1,  0,    0.5, 0,   200, 0,   0,   0,   1, 0};
constexpr ColorCoefficients CHANGES_ALPHA{0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 9, -0.5, 0, 0.2, 0.9, 30};
// No two opposite neighbours weigh the same, so a kernel applied mirrored or turned over would
// give a different picture.
constexpr ConvolutionKernel LOPSIDED{
    .weights = {-2, -1, 0.5, -1, 2, 1, 0, 1.5, 2}, .divisor = 2.2, .bias = -7};

TEST(ColorMatrixFilter, MapsUnpremultipliedColours) {
    forEachCase([](const Bitmap& source) {
        for (const ColorCoefficients& m : {KEEPS_ALPHA, CHANGES_ALPHA}) {
            const auto target = Bitmap::create({1, 1});
            applyColorMatrix(*target, source, m);
            EXPECT_TRUE(matches(*target, [&](int x, int y) {
                const Levels in = unpremultiplied(levelsAt(source, x, y));
                Levels out{m[4], m[9], m[14], m[19]};
                // Skips the offset that ends each row: i = 6 is row 1, column 2, so it adds `m[7]`
                // times blue to green.
                for (int i = 0; i < 16; ++i)
                    out[i / 4] += m[i / 4 * 5 + i % 4] * in[i % 4];
                return premultiplied(out);
            }));
        }
    });
}

TEST(Convolution, WeighsNeighboursAndKeepsAlpha) {
    forEachCase([](const Bitmap& source) {
        const auto target = source.clone();
        convolve(*target, source, LOPSIDED);
        EXPECT_TRUE(matches(*target, [&](int x, int y) {
            const Levels own = unpremultiplied(levelsAt(source, x, y));
            Levels out{LOPSIDED.bias, LOPSIDED.bias, LOPSIDED.bias, own[ALPHA]};
            for (int i = 0; i < 9; ++i) {
                // Index 5 is the right neighbour, (x + 1, y). Where a neighbour is partly
                // transparent, the pixel's own colour fills the gap: at a neighbour alpha of 51,
                // four fifths of it. Transparent surroundings therefore do not darken an edge.
                const Levels near = levelsAt(source, x + i % 3 - 1, y + i / 3 - 1);
                for (int c = 0; c < ALPHA; ++c)
                    out[c] +=
                        (near[c] + own[c] * (1 - near[ALPHA] / 255)) * LOPSIDED.weights[i] / LOPSIDED.divisor;
            }
            return premultiplied(out);
        }));
    });
}

TEST(Sharpen, GrowsWithTheAmountAndLevelsOff) {
    const auto overshoot = [](double amount) {
        // A step from 100 to 140, whose bright side begins at column 4. Column 7 is far enough
        // away to stay unchanged, and whatever column 4 gains over 140 is the overshoot.
        const auto edge = Bitmap::create({8, 3}, Alpha::Opaque, 0x646464);
        edge->fillRect({4, 0, 4, 3}, 0x8C8C8C);
        sharpen(*edge, *edge, amount);
        EXPECT_EQ(edge->pixel(7, 1), 0xFF8C8C8C);
        return redOf(edge->pixel(4, 1)) - 0x8C;
    };
    EXPECT_EQ(overshoot(0), 0);
    EXPECT_EQ(overshoot(20), 8);
    EXPECT_EQ(overshoot(35), 13);
    EXPECT_EQ(overshoot(1e6), 30);
}

/// One pass along one axis, by the overlap of each pixel with the box.
std::vector<Levels> boxPass(const std::vector<Levels>& in, QSize size, double box, QPoint axis) {
    std::vector<Levels> out(in.size());
    const int reach = static_cast<int>(box / 2) + 1;
    for (int i = 0; i < std::ssize(in); ++i) {
        for (int d = -reach; d <= reach; ++d) {
            const int x = std::clamp(i % size.width() + d * axis.x(), 0, size.width() - 1);
            const int y = std::clamp(i / size.width() + d * axis.y(), 0, size.height() - 1);
            // The length of pixel d that lies within the box, divided by the box. A box of 2.6
            // covers the middle pixel whole and 0.8 of each neighbour, which adds up to 2.6, so
            // the weights sum to 1. Below a width of 1 they would not.
            const double weight = std::clamp(box / 2 + 0.5 - std::abs(d), 0.0, 1.0) / box;
            for (int c = 0; c < 4; ++c)
                out[i][c] += weight * in[y * size.width() + x][c];
        }
    }
    return out;
}

TEST(Blur, IsARepeatedBoxWithRepeatingEdges) {
    forEachCase([](const Bitmap& source) {
        const bool isSmall = source.width() < 100;
        for (const Blur box :
             {Blur{2.6, 4, 2}, Blur{isSmall ? 45 : 1.5, 1, 1}, Blur{0, 3, isSmall ? 3 : 1}}) {
            std::vector<Levels> expected;
            for (int i = 0; i < std::ssize(source.pixels()); ++i)
                expected.push_back(levelsAt(source, i % source.width(), i / source.width()));
            for (int pass = 0; pass < box.passes; ++pass) {
                // A box under 1 counts as 1, which leaves that axis unblurred. Each pass works on
                // the result of the one before.
                expected = boxPass(expected, source.size(), std::max(box.x, 1.0), {1, 0});
                expected = boxPass(expected, source.size(), std::max(box.y, 1.0), {0, 1});
            }
            const auto target = source.clone();
            blur(*target, source, box);
            EXPECT_TRUE(matches(*target, [&](int x, int y) { return expected[y * source.width() + x]; }))
                << box.x;
        }
    });
}

TEST(Glow, OutlinesThePictureFromBeneath) {
    const auto bitmap = Bitmap::create({15, 15});
    bitmap->fillRect({5, 5, 5, 5}, 0xFFFFFFFF);
    addGlow(*bitmap, {.color = 0xFF0000, .alpha = 0.6, .spread = {3, 3}, .strength = 5});

    EXPECT_EQ(bitmap->pixel(5, 7), 0xFFFFFFFF);
    EXPECT_EQ(bitmap->pixel(4, 7), 0x99FF0000) << "a third, five times over, stops at opaque";
    // A box of 3 by 3 around (4, 4) meets the square in one pixel of nine, and five times that
    // stays below opaque. At (4, 7) it meets three of nine, and around (3, 7) none.
    EXPECT_NEAR(alphaOf(bitmap->pixel(4, 4)), 255 * 0.6 * 5 / 9, 1);
    EXPECT_EQ(bitmap->pixel(3, 7), TRANSPARENT);
}

TEST(Displacement, InterpolatesAndLeavesWhatWouldComeFromOutside) {
    constexpr double SCALE = 12;
    forEachCase([](const Bitmap& source) {
        const auto map = noise(source.size().boundedTo({300, 300}), Alpha::Opaque, 2);
        const auto target = source.clone();
        displace(*target, source, *map, SCALE);
        EXPECT_TRUE(matches(*target, [&](int x, int y) {
            const double u = x + (redOf(map->pixel(x, y)) - 128) * SCALE / 256;
            const double v = y + (greenOf(map->pixel(x, y)) - 128) * SCALE / 256;
            // A level of 128 means no shift, and 160 means 32 * 12 / 256 = 1.5 pixels. Pixels
            // right of the map, or whose origin lies outside the source, keep their own levels.
            if (x >= map->width() || u < 0 || v < 0 || u > source.width() - 1 || v > source.height() - 1)
                return levelsAt(source, x, y);
            Levels out{};
            for (int i = 0; i < 4; ++i) {
                const QPoint corner(static_cast<int>(u) + i % 2, static_cast<int>(v) + i / 2);
                // For u = 3.25, column 3 gets 0.75 and column 4 gets 0.25. When u is exactly the
                // last column, the corner beyond it weighs 0.
                const double weight = (1 - std::abs(corner.x() - u)) * (1 - std::abs(corner.y() - v));
                for (int c = 0; c < 4; ++c)
                    out[c] += weight * levelsAt(source, corner.x(), corner.y())[c];
            }
            return out;
        }));
    });
}

TEST(Filters, WorkInPlaceSpareClonesAndKeepOpaqueTargetsOpaque) {
    const auto map = noise({400, 300}, Alpha::Opaque, 2);
    const std::vector<std::function<void(Bitmap&, const Bitmap&)>> filters{
        [](Bitmap& to, const Bitmap& from) { applyColorMatrix(to, from, CHANGES_ALPHA); },
        [](Bitmap& to, const Bitmap& from) { convolve(to, from, LOPSIDED); },
        [](Bitmap& to, const Bitmap& from) {
            blur(to, from, {5, 7, 2});
        },
        [](Bitmap& to, const Bitmap& from) {
            blur(to, from, {1, 1, 3});
        },
        [&](Bitmap& to, const Bitmap& from) { displace(to, from, *map, 30); },
    };
    for (const auto& filter : filters) {
        const auto source = noise(map->size(), Alpha::Transparent);
        const auto expected = Bitmap::create({1, 1});
        // The target starts at 1 by 1, so the filter has to give it the source's size.
        filter(*expected, *source);

        const auto alone = noise(map->size(), Alpha::Transparent);
        // The clone is filtered onto itself while `source` is still in use; `source` must
        // afterwards equal fresh noise made with the same arguments, which shows that the filter
        // did not write through to it.
        const auto shared = source->clone();
        const auto solid = Bitmap::create({1, 1}, Alpha::Opaque);
        filter(*alone, *alone);
        filter(*shared, *shared);
        filter(*solid, *source);
        EXPECT_EQ(alone->image(), expected->image());
        EXPECT_EQ(shared->image(), expected->image());
        EXPECT_EQ(source->image(), noise(map->size(), Alpha::Transparent)->image());
        EXPECT_TRUE(matches(*solid, [&](int x, int y) { return levelsAt(*expected, x, y); }));
    }
}

}
}
