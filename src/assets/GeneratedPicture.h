#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::assets {

/// Decodes a picture that the art generator made, such as "frames/Torn1.png". The pictures are part of the
/// program, so a missing one is a fault of the build and ends the run.
[[nodiscard]] Ref<Bitmap> loadGenerated(const QString& path);

/// Whether the small copy that frames and textures have, in a folder "miniature-...", is sharp at that size.
[[nodiscard]] bool fitsMiniature(QSize size);

}
