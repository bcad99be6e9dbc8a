#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {

/// A soft spot, 2 x `radius` pixels square and densest in its middle, in the average colour of the disc that
/// it is to cover. `corner` is where its top-left corner will lie in the picture. Null when the disc holds no
/// visible pixel of the picture. `magnification` is as for `ImageProcessing::fixBlemish`.
[[nodiscard]] Ref<Bitmap> blemishPatch(const Bitmap& picture, QPoint corner, int radius, double opacity,
                                       double magnification = 1);

}
