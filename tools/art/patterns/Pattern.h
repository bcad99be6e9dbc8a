#pragma once

#include "art/kit/Canvas.h"
#include "art/kit/Shading.h"

#include <vector>

namespace brimlux::tools {

/// A named tile that repeats without a seam.
struct Pattern {
    /// Drawn on a plain ground, on a canvas that wraps.
    Pattern(const char* tileName, QRgb ground, std::function<void(Canvas&)> draw);
    /// Computed point by point; the shader must repeat when x or y grows by 1.
    Pattern(const char* tileName, Shader shader);

    QString name;
    std::function<QImage()> render;
};

using Patterns = std::vector<Pattern>;

[[nodiscard]] Patterns playfulPatterns();
[[nodiscard]] Patterns retroPatterns();
[[nodiscard]] Patterns wovenPatterns();
[[nodiscard]] Patterns ornamentPatterns();
[[nodiscard]] Patterns naturePatterns();
[[nodiscard]] Patterns materialPatterns();

}
