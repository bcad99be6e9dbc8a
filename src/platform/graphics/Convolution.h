#pragma once

#include "platform/graphics/Bitmap.h"

#include <array>

namespace brimlux::inline platform {

/// Makes a pixel the weighted sum of its 3 x 3 neighbourhood, divided by `divisor`, plus `bias` levels.
struct ConvolutionKernel {
    /// Row by row, from the neighbour above and to the left.
    std::array<double, 9> weights{0, 0, 0, 0, 1, 0, 0, 0, 0};
    /// 0 counts as 1.
    double divisor = 1;
    double bias = 0;
};

/// Convolves the colours of `source` into `target`; they may be one bitmap. Alpha is kept, edges repeat, and
/// as far as a neighbour is transparent it counts as having the pixel's own colour. The target takes the
/// source's size and keeps its own kind of alpha.
void convolve(Bitmap& target, const Bitmap& source, const ConvolutionKernel& kernel);

/// An unsharp mask, applied as `convolve` does. An `amount` of 0 changes nothing, 20 is gentle, 35 is plain
/// to see, and larger amounts level off.
void sharpen(Bitmap& target, const Bitmap& source, double amount);

}
