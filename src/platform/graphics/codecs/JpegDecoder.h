#pragma once

#include "platform/graphics/Bitmap.h"

#include <QByteArrayView>

namespace brimlux::inline platform {

/// Decodes a JPEG as it is stored, at the smallest of its full size, a half, a quarter and an eighth that is
/// no smaller than `wanted`. Unlike Qt's reader, which fills missing or damaged data with grey and reports
/// success, it makes that an error.
Result<Ref<Bitmap>> decodeJpeg(QByteArrayView bytes, QSize wanted);

}
