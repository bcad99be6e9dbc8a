#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {

/// `source` turned clockwise by any number of quarter turns, negative ones included. Loses nothing.
[[nodiscard]] Ref<Bitmap> turned(const Bitmap& source, int quarterTurns);

/// Mirrors in place: `Qt::Horizontal` swaps left and right, `Qt::Vertical` top and bottom.
void mirror(Bitmap& bitmap, Qt::Orientations directions);

}
