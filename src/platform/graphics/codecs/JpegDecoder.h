#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/codecs/SizeChoice.h"

class QIODevice;

namespace brimlux::inline platform {

/// Decodes a JPEG as it is stored, unturned, at the size that `keep` chooses, which is told the orientation
/// tag of the file's Exif segment. It is read from `file` as it is decoded, and no further than its end
/// marker. It is read at the smallest of its full size, a half, a quarter and an eighth that is no smaller,
/// and reduced by area as its rows come. A warning of libjpeg's that means lost pixels makes the file an
/// error, as do a progressive file that would hold more coefficients than a photograph of `MAX_WHOLE_PIXELS`
/// with four full-sized channels, and scans that would take longer than any photograph's.
Result<Ref<Bitmap>> decodeJpeg(QIODevice& file, const SizeChoice& keep);

}
