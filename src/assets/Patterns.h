#pragma once

#include "platform/graphics/Bitmap.h"

#include <QStringList>

namespace brimlux::assets {

/// The names of the seamless tiles that a frame can be filled with, in the order in which they are offered.
[[nodiscard]] QStringList patternNames();

/// The opaque tile of one of `patternNames`; a new bitmap on every call.
[[nodiscard]] Ref<Bitmap> pattern(const QString& name);

}
