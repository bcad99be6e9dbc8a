#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/codecs/SizeChoice.h"

#include <QByteArray>

namespace brimlux::inline platform {

/// Decodes a WebP at the size that `keep` chooses, which is told the orientation tag of its Exif chunk. A
/// picture with alpha is decoded at its stored size as its rows come, and each row shrinks by area, weighed
/// by alpha, as soon as it is in; an opaque one is shrunk by libwebp as it decodes, and a lossy one of those
/// is never held whole. libwebp holds the whole of a lossless picture, and of a lossy one's alpha plane, so
/// those are errors beyond `MAX_WHOLE_PIXELS`. Of an animation, the first frame is held whole under the same
/// limit, in its place on a clear canvas. A cut or damaged file is an error, and so is a lossless stream
/// that would have libwebp build more prefix codes than a sound picture needs. libwebp is handed only the
/// chunks of the picture, moved up within `bytes`: never the chunks or frames that follow.
Result<Ref<Bitmap>> decodeWebp(QByteArray bytes, const SizeChoice& keep);

}
