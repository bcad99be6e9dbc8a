#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/codecs/SizeChoice.h"

#include <QByteArrayView>

namespace brimlux::inline platform {

/// Decodes a JPEG as it is stored, unturned, at the size that `keep` chooses. It is read at the smallest of
/// its full size, a half, a quarter and an eighth that is no smaller, and reduced by area as its rows come.
/// Unlike Qt's reader, which fills missing or damaged data with grey and reports success, it makes that an
/// error.
Result<Ref<Bitmap>> decodeJpeg(QByteArrayView bytes, const SizeChoice& keep);

}
