/*
 * Recomputes in doubles what each target pixel should hold after drawing, copying, filling or
 * resizing, and compares that with the bitmap the kernel produced. A lambda handed to `matches`
 * usually derives the expected levels at (x, y) straight from the source. `blended` relies on
 * `overOpaque` as its reference for the blend modes, while turns and mirrors are held against Qt's
 * own image operations. Levels from `levelsAt` are premultiplied, so they can be averaged
 * directly.
 */
#include "platform/graphics/Compositing.h"

#include "platform/graphics/KernelTest.h"
#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"

namespace brimlux::kerneltest {
namespace {

/// What a mode makes of a fully opaque base under a top of opacity `a`; all in fractions of 1.
double overOpaque(BlendMode mode, double top, double a, double base) {
    // Add and Subtract weigh the top by `a` first and clamp afterwards; the other modes fade from
    // the base towards their full result. With base 0.8, top 0.6 and a 0.5, Add reaches 1.1 and
    // stops at 1, where fading towards a clamped sum would give 0.9.
    switch (mode) {
    case BlendMode::Multiply:
        return std::lerp(base, top * base, a);
    case BlendMode::Overlay:
        return std::lerp(base, base <= 0.5 ? 2 * top * base : 1 - 2 * (1 - top) * (1 - base), a);
    case BlendMode::Add:
        return std::min(base + top * a, 1.0);
    case BlendMode::Subtract:
        return std::max(base - top * a, 0.0);
    case BlendMode::Screen:
        return std::lerp(base, 1 - (1 - top) * (1 - base), a);
    default:
        return std::lerp(base, top, a);
    }
}

Levels blended(Levels top, Levels base, const DrawOptions& options) {
    top = unpremultiplied(top);
    if (const auto tint = options.tint)
        top = {1.0 * redOf(*tint), 1.0 * greenOf(*tint), 1.0 * blueOf(*tint), top[ALPHA]};
    // The multiplier may exceed 1, so the product is capped: at 1.7, a top alpha of 150 or more
    // counts as fully opaque.
    const double a = std::min(top[ALPHA] / 255 * options.alpha, 1.0);
    // Erase uses only the top's opacity and scales colours and alpha alike, so it must return
    // while the base is still premultiplied.
    if (options.blendMode == BlendMode::Erase)
        return {base[0] * (1 - a), base[1] * (1 - a), base[2] * (1 - a), base[ALPHA] * (1 - a)};

    base = unpremultiplied(base);
    Levels out{0, 0, 0, std::lerp(base[ALPHA], 255, a)};
    // The mode applies only to the share of the pixel that the base covers; elsewhere the top lies
    // alone as `top * a`. With a base alpha of 51, a fifth of each colour comes from `overOpaque`
    // and four fifths from the plain top. The sum is premultiplied.
    for (int c = 0; c < ALPHA; ++c)
        out[c] = std::lerp(top[c] * a, 255 * overOpaque(options.blendMode, top[c] / 255, a, base[c] / 255),
                           base[ALPHA] / 255);
    return out;
}

TEST(Draw, BlendsInEveryModeWithTintAndAlphaMultiplier) {
    using enum BlendMode;
    const std::vector<DrawOptions> cases{
        {},
        {.tint = 0x20A0F0, .alpha = 1.7},
        {.alpha = 0.6, .blendMode = Multiply},
        {.alpha = 1.5, .blendMode = Overlay},
        {.alpha = 0.8, .blendMode = Add},
        {.alpha = 0.8, .blendMode = Subtract},
        {.tint = 0x804000, .blendMode = Screen},
        {.alpha = 0.9, .blendMode = Erase},
    };
    forEachCase([&](const Bitmap& base) {
        const auto top = noise(base.size(), Alpha::Transparent, 2);
        for (const DrawOptions& options : cases) {
            const auto target = base.clone();
            draw(*target, *top, options);
            EXPECT_TRUE(matches(
                *target,
                [&](int x, int y) { return blended(levelsAt(*top, x, y), levelsAt(base, x, y), options); }))
                << "mode " << static_cast<int>(options.blendMode);
        }
    });
}

TEST(Draw, PlacesTheSourceByItsTransform) {
    struct Case {
        const char* name;
        QTransform transform;
        bool smooth;
    };
    // The smooth cases carry pixel centres onto pixel centres, so there is nothing to blend and a
    // single source pixel is the exact answer for them too.
    const std::vector<Case> cases{
        {"shifted off the corner", QTransform::fromTranslate(-3, -2), true},
        {"far outside", QTransform::fromTranslate(1e12, 0), true},
        {"mirrored", {-1, 0, 0, 1, 30, 4}, true},
        {"quarter turn", {0, 1, -1, 0, 40, 3}, true},
        {"nearest, enlarged and clipped", {3, 0, 0, -2, -7, 45}, false},
        {"nearest, between pixels", QTransform::fromTranslate(2.3, 4.7), false},
    };
    for (const Alpha alpha : {Alpha::Opaque, Alpha::Transparent}) {
        const auto source = noise({41, 23}, alpha);
        for (const auto& [name, transform, smooth] : cases) {
            const auto target = Bitmap::create({50, 50});
            draw(*target, *source, {.transform = transform, .smooth = smooth});
            EXPECT_TRUE(matches(*target, [&](int x, int y) {
                // Goes back from a target pixel's centre to the source pixel that holds that
                // point. With a shift of 2.3, column 2 has its centre at 2.5, comes from 0.2 and
                // shows source column 0; column 1 would come from -0.8 and stays empty.
                const QPointF from = transform.inverted().map(QPointF(x + 0.5, y + 0.5));
                const bool isInside = QRectF(source->rect()).contains(from);
                return isInside ? levelsAt(*source, static_cast<int>(from.x()), static_cast<int>(from.y()))
                                : Levels{};
            })) << name;
        }
    }
}

TEST(Draw, ChangesNothingWithADegenerateTransformOrAlpha) {
    const auto source = noise({9, 9}, Alpha::Opaque);
    for (const DrawOptions& options :
         {DrawOptions{.transform = QTransform::fromScale(0, 1)},
          DrawOptions{.transform = {1, 0, 0, 1, std::nan(""), 0}},
          DrawOptions{.transform = {1, 1, 1, 1, 0, 0}}, DrawOptions{.alpha = -1}}) {
        const auto target = Bitmap::create({9, 9});
        draw(*target, *source, options);
        EXPECT_EQ(target->image(), Bitmap::create({9, 9})->image());
    }
}

TEST(Draw, ShrinksWithoutShimmerAndTurnsWithoutSeams) {
    // One white column in four averages 255 / 4, rounded to 64. At a horizontal scale of 0.25 each
    // target pixel spans four columns, so reading single pixels would give bands instead.
    const auto stripes = Bitmap::create({1600, 1600}, Alpha::Opaque, BLACK);
    for (int x = 0; x < stripes->width(); x += 4)
        stripes->fillRect({x, 0, 1, stripes->height()}, WHITE);
    for (const double degrees : {0, 20}) {
        const auto target = Bitmap::create({330, 300}, Alpha::Opaque, 0xFF0000);
        const auto transform =
            QTransform::fromTranslate(165, 150).rotate(degrees).scale(0.25, 0.5).translate(-800, -800);
        draw(*target, *stripes, {.transform = transform});
        EXPECT_TRUE(matches(*target, [&](int x, int y) {
            // Near the picture's edge and beyond it the target is compared with itself, which
            // leaves the blended rim out. Turned by 20 degrees, the picture misses some of the
            // target's corners; red showing well inside it would be a seam.
            const bool isWellInside =
                QRectF(8, 8, 1584, 1584).contains(transform.inverted().map(QPointF(x, y)));
            return isWellInside ? Levels{64, 64, 64, 255} : levelsAt(*target, x, y);
        })) << degrees;
    }
}

TEST(Draw, ReadsTheOldPixelsWhenDrawingABitmapOntoItself) {
    const auto bitmap = noise({9, 9}, Alpha::Opaque);
    // Taken before the draw, which overwrites (7, 7) as well. A forward pass that read its own
    // output would carry the value of (0, 0) down the diagonal to (8, 8).
    const Argb corner = bitmap->pixel(7, 7);
    draw(*bitmap, *bitmap, {.transform = QTransform::fromTranslate(1, 1)});
    EXPECT_EQ(bitmap->pixel(8, 8), corner);
}

TEST(CopyPixels, ReplacesAlphaTooAndClips) {
    const auto source = noise({7, 5}, Alpha::Transparent);
    for (const Alpha alpha : {Alpha::Opaque, Alpha::Transparent}) {
        const auto target = Bitmap::create({6, 6}, alpha, 0xFF102030);
        copyPixels(*target, *source, {2, -1});
        EXPECT_TRUE(matches(*target, [&](int x, int y) {
            return x >= 2 && y < 4 ? levelsAt(*source, x - 2, y + 1) : Levels{0x10, 0x20, 0x30, 255};
        }));
    }
}

TEST(CopyThroughMask, MixesByTheMasksOpacity) {
    forEachCase([](const Bitmap& base) {
        const auto source = noise(base.size(), Alpha::Transparent, 2);
        const auto mask = noise({30, 400}, Alpha::Transparent, 3);
        const auto target = base.clone();
        copyThroughMask(*target, *source, *mask);
        EXPECT_TRUE(matches(*target, [&](int x, int y) {
            Levels out = levelsAt(base, x, y);
            for (int c = 0; c < 4; ++c)
                out[c] = std::lerp(out[c], levelsAt(*source, x, y)[c], alphaOf(mask->pixel(x, y)) / 255.0);
            return out;
        }));
    });
}

TEST(FloodFill, StopsAtADiagonalWall) {
    const auto bitmap = Bitmap::create({5, 5}, Alpha::Opaque, BLACK);
    for (int i = 0; i < 5; ++i)
        bitmap->setPixel(i, i, WHITE);
    // Filling with the colour already there must end and change nothing, even though filled pixels
    // cannot be told from unfilled ones.
    floodFill(*bitmap, {3, 1}, BLACK);
    // Red stays above the wall because a step across a corner, as from (1, 0) to (0, 1), is not a
    // connection.
    floodFill(*bitmap, {3, 1}, 0xFF0000);
    EXPECT_TRUE(matches(*bitmap, [](int x, int y) {
        return x == y ? Levels{255, 255, 255, 255} : Levels{x > y ? 255.0 : 0, 0, 0, 255};
    }));
}

TEST(Resized, AveragesTheAreaWhenShrinking) {
    forEachCase([](const Bitmap& source) {
        for (const QSize size :
             {QSize(1, 1), QSize(source.width() * 3 / 5 + 1, source.height() * 2 / 7 + 1)}) {
            const QSizeF cell(1.0 * source.width() / size.width(), 1.0 * source.height() / size.height());
            EXPECT_TRUE(matches(*resized(source, size), [&](int x, int y) {
                const QRectF area({x * cell.width(), y * cell.height()}, cell);
                Levels out{};
                for (int v = static_cast<int>(area.top()); v < area.bottom(); ++v) {
                    for (int u = static_cast<int>(area.left()); u < area.right(); ++u) {
                        // A source pixel weighs as much as its share of the cell. Ten columns
                        // shrunk to 7 give cells 10/7 wide: target column 1 spans 1.43 to 2.86 and
                        // takes 0.4 of source column 1 and 0.6 of column 2.
                        const QRectF overlap = area & QRectF(u, v, 1, 1);
                        for (int c = 0; c < 4; ++c)
                            out[c] += levelsAt(source, u, v)[c] * overlap.width() / cell.width() *
                                      overlap.height() / cell.height();
                    }
                }
                return out;
            }));
        }
    });
}

TEST(Resized, InterpolatesWhenEnlarging) {
    const auto pair = Bitmap::create({2, 1}, Alpha::Opaque, BLACK);
    pair->setPixel(1, 0, 0xC80000);
    const auto wide = resized(*pair, {4, 3});
    // Counted from the first source centre, the target centres lie at -0.25, 0.25, 0.75 and 1.25:
    // the inner two mix 0 and 200, the outer two repeat the edge.
    EXPECT_TRUE(matches(*wide, [](int x, int) {
        return Levels{std::array{0.0, 50.0, 150.0, 200.0}[x], 0, 0, 255};
    }));
}

TEST(CappedSize, DropsFractionsButNeverReachesZero) {
    // 3000 * 2048 / 4001 is 1535.6 and loses its fraction; below, 2048 / 5000 would drop to 0 and
    // is held at 1.
    EXPECT_EQ(cappedSize({3000, 4001}, 2048), QSize(1535, 2048));
    EXPECT_EQ(cappedSize({5000, 1}, 2048), QSize(2048, 1));
    EXPECT_EQ(cappedSize({20, 10}, 2048), QSize(20, 10));
}

TEST(Turns, MoveEveryPixelExactly) {
    for (const QSize size : {QSize(1, 3), QSize(341, 293)}) {
        const auto source = noise(size, Alpha::Transparent);
        // Counts outside 0 to 3 wrap around: -1 equals three quarter turns and 4 equals none.
        for (int turns = -1; turns <= 4; ++turns)
            EXPECT_EQ(turned(*source, turns)->image(),
                      source->image().transformed(QTransform().rotate(90 * turns)));
        for (const auto direction : {Qt::Horizontal, Qt::Vertical}) {
            const auto mirrored = source->clone();
            mirror(*mirrored, direction);
            EXPECT_EQ(mirrored->image(),
                      source->image().mirrored(direction == Qt::Horizontal, direction == Qt::Vertical));
        }
    }
}

}
}
