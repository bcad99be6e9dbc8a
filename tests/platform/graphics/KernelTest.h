#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Codecs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace brimlux::kerneltest {

/// Premultiplied red, green, blue and alpha, in levels of 0 to 255.
using Levels = std::array<double, 4>;
inline constexpr int ALPHA = 3;

/// Random pixels. Of a transparent picture's, a quarter are clear and a quarter opaque.
Ref<Bitmap> noise(QSize size, Alpha alpha, unsigned seed = 1);

/// Beyond the picture, its edge repeats.
Levels levelsAt(const Bitmap& bitmap, int x, int y);
Levels unpremultiplied(Levels levels);
/// Clamps first.
Levels premultiplied(Levels levels);

/// Whether every pixel is validly premultiplied and within a level of what `expected` gives for its place.
testing::AssertionResult matches(const Bitmap& bitmap, const std::function<Levels(int x, int y)>& expected);

/// Runs `check` on opaque and transparent noise of awkward sizes, one of them large enough to be split into
/// bands, with the kernels of each instruction set that this processor has.
void forEachCase(const std::function<void(const Bitmap& source)>& check);

/// What `decodePicture` makes of `file`. An error fails the test and gives a single pixel.
Ref<Bitmap> decoded(const QByteArray& file, const DecodeOptions& options = {});

/// How much the process's peak memory grew while `work` ran, in MiB.
long peakGrowthOf(const std::function<void()>& work);

}
