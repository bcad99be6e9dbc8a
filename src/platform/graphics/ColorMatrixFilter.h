#pragma once

#include "platform/graphics/Bitmap.h"

#include <array>

namespace brimlux::inline platform {

/// Four rows, for the red, green, blue and alpha that come out. Each holds the factors of the red, green,
/// blue and alpha that go in, then an offset in levels of 0 to 255.
using ColorCoefficients = std::array<double, 20>;

/// Maps the unpremultiplied colours of `source` into `target`, rounded and clamped. They may be one bitmap.
/// The target takes the source's size and keeps its own kind of alpha.
void applyColorMatrix(Bitmap& target, const Bitmap& source, const ColorCoefficients& coefficients);

}
