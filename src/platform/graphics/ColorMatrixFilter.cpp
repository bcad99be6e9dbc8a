/*
 * Puts the pixels of a bitmap through a colour matrix in runs of any length, which works without
 * regard to rows because no pixel depends on its neighbours.
 */
#include "platform/graphics/ColorMatrixFilter.h"

#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/FilterRows.h"

#include <algorithm>

namespace brimlux::inline platform {
namespace {

bool keepsOpaquePixelsOpaque(const ColorCoefficients& coefficients) {
    // With colour factors that are not negative, the last two terms are the least alpha that can
    // come out. Factors of 0, 0, 0, 1 and offset 0 give 255 and pass; 0, 0, 0, 0.5 and offset 100
    // give 227.5 and fail.
    const auto alpha = std::span(coefficients).last<5>();
    return alpha[0] >= 0 && alpha[1] >= 0 && alpha[2] >= 0 && alpha[3] * 255 + alpha[4] >= 255;
}

}

void applyColorMatrix(Bitmap& target, const Bitmap& source, const ColorCoefficients& coefficients) {
    kernels::ColorMatrixParameters parameters{.staysOpaque =
                                                  source.isOpaque() && keepsOpaquePixelsOpaque(coefficients),
                                              .isTargetOpaque = target.isOpaque()};
    std::ranges::copy(coefficients, parameters.coefficients.begin());

    const auto from = source.pixels();
    const auto to = target.overwritePixels(source.size());
    kernels::forEachRun(to.size(), [&](std::size_t offset, std::size_t count) {
        kernels::colorMatrixRow(to.subspan(offset, count), from.subspan(offset, count), parameters);
    });
}

}
