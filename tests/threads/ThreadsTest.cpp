// Everything that works on several threads, at a size that makes it do so. scripts/races runs these tests
// under the thread sanitizer.

#include "platform/graphics/Blur.h"
#include "platform/graphics/Channels.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/ColorMatrixFilter.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Convolution.h"
#include "platform/graphics/Displacement.h"
#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"
#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/WorkerPool.h"

#include <gmock/gmock.h>

#include <latch>
#include <random>

namespace brimlux {
namespace {

// Odd, so that bands end in the middle of a vector and of a cache line.
constexpr QSize SIZE{1021, 767};

// The same seed gives the same pixels in every run. Premultiplying keeps each colour at or below
// its alpha, as random words alone would not.
Ref<Bitmap> noise(unsigned seed) {
    const auto bitmap = Bitmap::allocate(SIZE, Alpha::Transparent);
    std::mt19937 random(seed);
    std::ranges::generate(bitmap->editPixels(), [&] { return qPremultiply(random()); });
    return bitmap;
}

void invertRed(Bitmap& bitmap) {
    std::vector<std::uint8_t> red(bitmap.pixels().size());
    LookupTable inverse;
    // Filled from the back, so the last entry is 0 and the first is the highest: dark becomes
    // light.
    std::iota(inverse.rbegin(), inverse.rend(), 0);
    splitChannels(bitmap, {.red = red});
    applyLookup(red, inverse);
    // The one inverted plane goes into all four channels, alpha included, so the result is more
    // than the picture with its red inverted.
    mergeChannels(bitmap, {red, red, red, red});
}

TEST(WorkerPool, RunsTasksSideBySide) {
    constexpr int WORKERS = 3;
    // One place for each task and one for the test's thread. Every party blocks until all four
    // have come, so a pool that ran its tasks one after another would hang here; returning is the
    // whole check. The latch is declared before the pool and so outlives it.
    std::latch meeting(WORKERS + 1);
    kernels::WorkerPool pool(WORKERS);
    pool.post([&] { meeting.arrive_and_wait(); }, WORKERS);
    meeting.arrive_and_wait();
}

TEST(Bands, CoverEveryLineOnceBeforeTheCallReturns) {
    for (int count = 0; count < 300; ++count) {
        // Plain integers on purpose: a line given to two bands would count 2 and be a data race
        // for the sanitizer, and one still unfinished when the call returns would count 0. For a
        // count of 0 the list is empty and the matcher passes.
        std::vector<int> visits(count);
        kernels::forEachBand(count, 20'000, [&](int begin, int end) {
            for (int line = begin; line < end; ++line)
                ++visits[line];
        });
        ASSERT_THAT(visits, testing::Each(1));
    }
}

TEST(Kernels, GiveTheSamePixelsHoweverTheThreadsShareTheWork) {
    const Ref<Bitmap> other = noise(2);
    const auto drawing = [&](const QTransform& transform) {
        // The transform is captured by value, because the parameter is gone by the time the kernel
        // runs; `other` outlives all the kernels and is held by reference.
        return [&other, transform](Bitmap& it) {
            draw(it, *other, {.transform = transform, .alpha = 0.7, .blendMode = BlendMode::Overlay});
        };
    };
    // Each entry leaves its result in the bitmap it is given. Many read and write the same bitmap,
    // which also puts their in-place use to the test; those that make a new picture assign it
    // back, even at another size.
    const std::pair<const char*, std::function<void(Bitmap&)>> kernels[]{
        {"blur",
         [](Bitmap& it) {
             blur(it, it, {9, 30, 2});
         }},
        {"glow",
         [](Bitmap& it) {
             addGlow(it, {.spread = {6, 6}});
         }},
        {"sharpen", [](Bitmap& it) { sharpen(it, it, 30); }},
        {"colour matrix",
         [](Bitmap& it) {
             applyColorMatrix(it, it, {0, 1, 0, 0, 9, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
         }},
        {"displace", [&](Bitmap& it) { displace(it, it, *other, 40); }},
        {"channels", invertRed},
        {"bytes", [](Bitmap& it) { it.assign(**fromArgbBytes(SIZE, toArgbBytes(it))); }},
        {"level draw", drawing(QTransform::fromTranslate(3, 5))},
        {"scaled draw", drawing(QTransform::fromScale(1.3, 0.8))},
        {"oblique draw", drawing(QTransform().rotate(10))},
        {"mask", [&](Bitmap& it) { copyThroughMask(it, *other, *other); }},
        {"shrink", [](Bitmap& it) { it.assign(*resized(it, SIZE * 0.6)); }},
        {"enlarge", [](Bitmap& it) { it.assign(*resized(it, SIZE * 1.2)); }},
        {"turn", [](Bitmap& it) { it.assign(*turned(it, 1)); }},
        {"mirror", [](Bitmap& it) { mirror(it, Qt::Horizontal | Qt::Vertical); }},
        {"reduced png", [](Bitmap& it) { it.assign(**decodePicture(*encodePng(it), {.maxLongSide = 400})); }},
        {"reduced jpeg",
         [](Bitmap& it) { it.assign(**decodePicture(*encodeJpeg(it, 90), {.maxLongSide = 400})); }},
    };
    const Ref<Bitmap> source = noise(1);
    for (const auto& [name, kernel] : kernels) {
        // The kernels overwrite their input, so each run needs its own copy of the source.
        const std::array results{source->clone(), source->clone(), source->clone()};
        for (const Ref<Bitmap>& result : results) {
            kernel(*result);
            // The first result is compared with itself; the two later runs are the real check. It
            // shows that a kernel repeats itself, not that its pixels are right.
            EXPECT_TRUE(result->image() == results.front()->image()) << name;
        }
    }
}

TEST(Png, IsTheSameFileHoweverTheThreadsShareTheWork) {
    const Ref<Bitmap> picture = noise(1);
    // Encodes the same pixels twice and compares whole files, so a difference in compression
    // counts even where the decoded pictures would match.
    EXPECT_TRUE(*encodePng(*picture) == *encodePng(*picture));
}

}
}
