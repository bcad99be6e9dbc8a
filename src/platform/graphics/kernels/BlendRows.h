#pragma once

#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/kernels/Rows.h"

#include <optional>

namespace brimlux::inline platform::kernels {

struct BlendParameters {
    BlendMode mode = BlendMode::Normal;
    /// Multiplies the source's alpha; not negative.
    float alpha = 1;
    std::optional<Rgb> tint{};
    bool isTargetOpaque = false;
};

void blendRow(Row target, ConstRow source, const BlendParameters& parameters);

/// Moves `target` towards `source` by the opacity of `mask`.
void mixRow(Row target, ConstRow source, ConstRow mask, bool isTargetOpaque);

}
