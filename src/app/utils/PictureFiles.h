#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::app {

/// Whether the name of a file that the user picked says that it is a video.
[[nodiscard]] bool isVideoFile(const QString& path);

/// Reads a picture file, turns it upright and shrinks it until no side is longer than `maxLongSide`.
Result<Ref<Bitmap>> loadPicture(const QString& path, std::optional<int> maxLongSide = {});

/// Tells the user that a file could not be opened, with the advice that suits the platform.
void alertOpenFailure(bool isVideo);

}
