#pragma once

#include "platform/graphics/Codecs.h"

namespace brimlux::app {

/// Whether the name of a file that the user picked says that it is a video.
[[nodiscard]] bool isVideoFile(const QString& path);

/// Reads a picture file, turns it upright and shrinks it as `options` say.
Result<Ref<Bitmap>> loadPicture(const QString& path, const DecodeOptions& options = {});

/// Tells the user that a file could not be opened, with the advice that suits the platform.
void alertOpenFailure(bool isVideo);

}
