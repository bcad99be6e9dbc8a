#pragma once

#include "platform/graphics/codecs/DecodedRows.h"

#include <QByteArrayView>

namespace brimlux::inline platform {

/// Decodes a still WebP at the size that `keep` chooses, shrunk by area as libwebp emits its rows. A lossy
/// picture is never held whole. A lossless one, or a lossy one with an alpha plane, is held whole inside
/// libwebp whatever size it is kept at, and is an error beyond `MAX_WHOLE_PIXELS`. An animation, a cut or a
/// damaged file is an error.
Result<Ref<Bitmap>> decodeWebp(QByteArrayView bytes, const SizeChoice& keep);

}
