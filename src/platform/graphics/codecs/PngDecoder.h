#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/codecs/SizeChoice.h"

class QIODevice;

namespace brimlux::inline platform {

/// Decodes a PNG of any bit depth and colour type, read from `file` as it goes and no further than its end,
/// at the size that `keep` chooses, reduced by area as its rows come; `keep` is told the orientation tag of an
/// Exif chunk before the pixels. A colour key is transparency, 16 bits round to 8, and other ancillary
/// chunks are ignored. An
/// interlaced PNG cannot be read a row at a time, so one that shrinks is decoded whole first, and is an error
/// beyond `MAX_WHOLE_PIXELS`. A cut or damaged file is an error.
Result<Ref<Bitmap>> decodePng(QIODevice& file, const SizeChoice& keep);

}
