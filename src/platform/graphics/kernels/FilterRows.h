#pragma once

#include "platform/graphics/kernels/Rows.h"

#include <array>

namespace brimlux::inline platform::kernels {

struct ColorMatrixParameters {
    std::array<float, 20> coefficients{};
    /// Source and result are opaque, so alpha needs no work.
    bool staysOpaque = false;
    bool isTargetOpaque = false;
};

/// `target` and `source` may be the same pixels.
void colorMatrixRow(Row target, ConstRow source, const ColorMatrixParameters& parameters);

struct ConvolutionParameters {
    std::array<float, 9> weights{};
    float bias = 0;
    bool isSourceOpaque = false;
    bool isTargetOpaque = false;
};

/// `source` is the rows above, at and below `target`, each with one more pixel at either end.
void convolveRow(Row target, const std::array<ConstRow, 3>& source, const ConvolutionParameters& parameters);

struct DisplacementParameters {
    Rows<const std::uint32_t> source;
    /// How far one level of the map displaces.
    float pixelsPerLevel = 0;
    bool isTargetOpaque = false;
};

/// Makes row `y` of the displaced source from the same row of the map.
void displaceRow(Row target, ConstRow map, int y, const DisplacementParameters& parameters);

}
