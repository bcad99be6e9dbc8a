#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {

/// Which copy of a picture is being rendered.
enum class Rendition { Preview, Result };

/// Blurs the picture for a `sharpness` from 0 up to 50, and sharpens it from there to 100. Both are weaker
/// the more pixels the preview has. The result is sharpened a quarter more than the preview, since fine
/// detail shows less in it.
void adjustSharpness(Bitmap& picture, double sharpness, QSize previewSize, Rendition rendition);

}
