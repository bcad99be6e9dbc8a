#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/codecs/SizeChoice.h"

#include <QByteArrayView>

namespace brimlux::inline platform {

/// Decodes a WebP at the size that `keep` chooses, shrunk by area as libwebp emits its rows. A lossy picture
/// is never held whole. A lossless one, or a lossy one with an alpha plane, is held whole inside libwebp
/// whatever size it is kept at, and is an error beyond `MAX_WHOLE_PIXELS`. Of an animation, the first frame
/// is held whole under the same limit, in its place on a clear canvas. A cut or damaged file is an error.
Result<Ref<Bitmap>> decodeWebp(QByteArrayView bytes, const SizeChoice& keep);

}
