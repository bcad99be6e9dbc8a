#pragma once

#include "platform/graphics/Bitmap.h"

/// The file that carries the picture over to the next run: one AMF3 record of the class "scratch" with the
/// members `width`, `height` and `bytes` (alpha, red, green and blue of each pixel, row after row).
namespace brimlux::app::ScratchData {

/// Replaces the file atomically.
Result<> write(const QString& path, const Bitmap& picture);

/// A file that is cut short, holds something else, or whose size and bytes disagree is an error. So is one of
/// a picture with a side longer than `maxSide`, which the app never writes: that is found from the file's
/// length before it is read.
Result<Ref<Bitmap>> read(const QString& path, int maxSide);

}
