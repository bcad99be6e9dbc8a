#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::assets {

/// The fish-eye lens as a square, opaque displacement map centred on the middle of the bitmap. Red is the
/// shift across and green the shift down; towards the rim both reach 128, which is no shift. A new bitmap on
/// every call.
[[nodiscard]] Ref<Bitmap> displaceMask();

}
