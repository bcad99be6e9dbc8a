#include "platform/graphics/KernelTest.h"

#include <hwy/targets.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>

namespace brimlux::kerneltest {

Ref<Bitmap> noise(QSize size, Alpha alpha, unsigned seed) {
    std::mt19937 random(seed);
    auto bitmap = Bitmap::allocate(size, alpha);
    for (std::uint32_t& pixel : bitmap->editPixels()) {
        const Argb color = random();
        const auto kind = alpha == Alpha::Opaque ? 0 : random() % 4;
        pixel = kind == 0 ? opaque(color) : kind == 1 ? TRANSPARENT : qPremultiply(color);
    }
    return bitmap;
}

Levels levelsAt(const Bitmap& bitmap, int x, int y) {
    const std::uint32_t pixel = bitmap.pixels()[std::clamp(y, 0, bitmap.height() - 1) * bitmap.width() +
                                                std::clamp(x, 0, bitmap.width() - 1)];
    return {1.0 * redOf(pixel), 1.0 * greenOf(pixel), 1.0 * blueOf(pixel), 1.0 * alphaOf(pixel)};
}

Levels unpremultiplied(Levels levels) {
    for (int c = 0; c < ALPHA; ++c)
        levels[c] *= levels[ALPHA] > 0 ? 255 / levels[ALPHA] : 0;
    return levels;
}

Levels premultiplied(Levels levels) {
    for (double& level : levels)
        level = std::clamp(level, 0.0, 255.0);
    for (int c = 0; c < ALPHA; ++c)
        levels[c] *= levels[ALPHA] / 255;
    return levels;
}

testing::AssertionResult matches(const Bitmap& bitmap, const std::function<Levels(int, int)>& expected) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Levels actual = levelsAt(bitmap, x, y);
            const Levels wanted = expected(x, y);
            bool isRight = !bitmap.isOpaque() || actual[ALPHA] == 255;
            for (int c = 0; c < (bitmap.isOpaque() ? 3 : 4); ++c)
                isRight = isRight && std::abs(actual[c] - wanted[c]) <= 1 && actual[c] <= actual[ALPHA];
            if (!isRight) {
                return testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << testing::PrintToString(actual) << ", not "
                       << testing::PrintToString(wanted);
            }
        }
    }
    return testing::AssertionSuccess();
}

void forEachCase(const std::function<void(const Bitmap&)>& check) {
    const auto run = [&](QSize size, Alpha alpha) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height()
                                        << (alpha == Alpha::Opaque ? ", opaque" : ", transparent"));
        check(*noise(size, alpha));
    };
    for (auto targets = hwy::SupportedTargets(); targets != 0; targets &= targets - 1) {
        const auto target = targets & -targets;
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        for (const QSize size : {QSize(1, 1), QSize(1, 19), QSize(19, 1), QSize(35, 18)}) {
            run(size, Alpha::Opaque);
            run(size, Alpha::Transparent);
        }
    }
    hwy::SetSupportedTargetsForTest(0);
    run({341, 293}, Alpha::Transparent);
}

Ref<Bitmap> decoded(const QByteArray& file, const DecodeOptions& options) {
    const auto result = decodePicture(file, options);
    EXPECT_TRUE(result) << result.error().message.toStdString();
    return result ? *result : Bitmap::create({1, 1});
}

long peakGrowthOf(const std::function<void()>& work) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    work();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    return (after.ru_maxrss - before.ru_maxrss) / 1024;
}

}
