#pragma once

#include "Budget.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::bench {

/// The largest picture that the editor works on.
inline constexpr QSize WORKING_SIZE{2048, 1536};
inline constexpr QSize TWELVE_MEGAPIXELS{4000, 3000};

/// A real photograph, opaque, stretched to `size`.
[[nodiscard]] Ref<Bitmap> photograph(QSize size = WORKING_SIZE);

/// The yardstick "a copy": one memcpy of a picture of `WORKING_SIZE`.
[[nodiscard]] Contender oneCopy();

}
