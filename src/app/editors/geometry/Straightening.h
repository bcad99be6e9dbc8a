#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::app {

/// How much a picture of that size is enlarged when it is turned by `degrees`: always enough to fill its
/// frame.
[[nodiscard]] double straighteningZoom(QSizeF size, double degrees);

/// The picture turned clockwise about its centre and enlarged by `straighteningZoom`, in a frame of its own
/// size.
[[nodiscard]] Ref<Bitmap> straightened(const Bitmap& source, double degrees);

}
