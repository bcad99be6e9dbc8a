#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {

/// A box blur, run once per pass. The sides of the box are in pixels and need not be whole; a side of 1 or
/// less changes nothing. Three passes are close to a Gaussian.
struct Blur {
    double x = 0;
    double y = 0;
    int passes = 1;
};

/// Blurs `source` into `target`; they may be one bitmap. Edges repeat, and the cost does not grow with the
/// box. The target takes the source's size and keeps its own kind of alpha.
void blur(Bitmap& target, const Bitmap& source, const Blur& box);

/// A halo beneath what a bitmap shows.
struct Glow {
    Rgb color = BLACK;
    double alpha = 1;
    Blur spread{};
    /// Multiplies the blurred outline, up to opaque: the greater, the harder the halo's edge.
    double strength = 1;
};

/// Lays the halo beneath the picture, in place. An opaque bitmap leaves no room for it.
void addGlow(Bitmap& bitmap, const Glow& glow);

}
