#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {

/// Gives each pixel of `target` the colour that `source` has (red - 128) x `scale` / 256 pixels to the right
/// and (green - 128) x `scale` / 256 pixels down, interpolated, with the red and green of the opaque `map`
/// at that pixel. Where that lies outside the picture, or the map does not reach, the pixel is not displaced.
/// Target and source may be one bitmap; the target takes the source's size and keeps its own kind of alpha.
void displace(Bitmap& target, const Bitmap& source, const Bitmap& map, double scale);

}
