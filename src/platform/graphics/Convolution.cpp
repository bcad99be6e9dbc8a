/*
 * Runs a 3 x 3 kernel over a bitmap in bands of rows, and sharpens by building such a kernel. Each
 * band slides a window of three padded source rows downwards, so the row kernel needs no special
 * case at the edges.
 */
#include "platform/graphics/Convolution.h"

#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/FilterRows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brimlux::inline platform {
namespace {

/// The most that sharpening adds, as a multiple of a pixel's difference from its blurred self.
constexpr double MAX_SHARPEN_GAIN = 3;
/// The amount around which the gain stops growing in proportion.
constexpr double SHARPEN_KNEE = 75;
constexpr std::array<double, 9> SHARPEN_BLUR{1, 2, 1, 2, 4, 2, 1, 2, 1};
constexpr double SHARPEN_BLUR_SUM = 16;
constexpr std::size_t CENTRE = 4;

/// Copies `row` with its first and its last pixel repeated.
void pad(std::vector<std::uint32_t>& padded, kernels::ConstRow row) {
    // The row must not be empty. Two extra pixels give the first and the last one a neighbour on
    // both sides.
    padded.resize(row.size() + 2);
    padded.front() = row.front();
    std::ranges::copy(row, padded.begin() + 1);
    padded.back() = row.back();
}

}

void convolve(Bitmap& target, const Bitmap& source, const ConvolutionKernel& kernel) {
    kernels::ConvolutionParameters parameters{.bias = static_cast<float>(kernel.bias),
                                              .isSourceOpaque = source.isOpaque(),
                                              .isTargetOpaque = target.isOpaque()};
    const double divisor = kernel.divisor != 0 ? kernel.divisor : 1;
    std::ranges::transform(kernel.weights, parameters.weights.begin(),
                           [=](double weight) { return static_cast<float>(weight / divisor); });

    // Neighbours are read after the pixels beside them have been written, so if target and source
    // are one bitmap, the old pixels must be held apart before the target is opened.
    const auto input = source.clone();
    const kernels::Rows from(input->pixels(), input->width());
    const kernels::Rows to(target.overwritePixels(input->size()), input->width());
    kernels::forEachBand(to.height(), to.width(), [&](int begin, int end) {
        std::array<std::vector<std::uint32_t>, 3> window;
        // A band that starts further down reads the row above it from the input, not from another
        // band's output; only at row 0 does the row stand in for its own neighbour.
        pad(window[0], from[std::max(begin - 1, 0)]);
        pad(window[1], from[begin]);
        for (int y = begin; y < end; ++y) {
            pad(window[2], from[std::min(y + 1, from.height() - 1)]);
            kernels::convolveRow(to[y], {window[0], window[1], window[2]}, parameters);
            // The middle and lower rows move up, and the buffer of the upper one comes last, to be
            // filled again on the next pass.
            std::rotate(window.begin(), window.begin() + 1, window.end());
        }
    });
}

void sharpen(Bitmap& target, const Bitmap& source, double amount) {
    // The gain nears 3 but does not pass it: 20 gives about 0.78, 75 about 2.28. An amount of 0, a
    // negative one or a NaN gives 0, which leaves the identity kernel.
    const double gain = amount > 0 ? MAX_SHARPEN_GAIN * std::tanh(amount / SHARPEN_KNEE) : 0;
    ConvolutionKernel kernel;
    std::ranges::transform(SHARPEN_BLUR, kernel.weights.begin(),
                           [=](double weight) { return -gain * weight / SHARPEN_BLUR_SUM; });
    // The weights now add up to 1, so even areas keep their level. With a gain of 1, corners are
    // -0.0625, sides -0.125 and the centre 1.75.
    kernel.weights[CENTRE] += 1 + gain;
    convolve(target, source, kernel);
}

}
