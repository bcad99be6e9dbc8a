#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {

/// `source` at another size, each side at least 1. Along an axis that shrinks, a pixel is the average of the
/// area that it covers; along one that grows, it is interpolated.
[[nodiscard]] Ref<Bitmap> resized(const Bitmap& source, QSize size);

/// `size` scaled down, if need be, until its long side is `maxLongSide`. The other side drops its fraction,
/// but is at least 1.
[[nodiscard]] QSize cappedSize(QSize size, int maxLongSide);

}
