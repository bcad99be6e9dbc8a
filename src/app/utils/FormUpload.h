#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Result.h"

namespace brimlux::inline platform {
class Bitmap;
class Context;
}

/// What the mediators of the two sign-in forms both do before and after their upload.
namespace brimlux::app::FormUpload {

inline constexpr const char* FILE_NAME = "upload.png";
/// Lets the form slide in before the picture is encoded.
inline constexpr Duration START_DELAY = 1s;

/// In the application's storage.
[[nodiscard]] QString path();
Result<> write(const Bitmap& picture);

/// Counts the upload as a save and a share, and thanks the user.
void celebrate(Context& context, const QString& pageView, const QString& thanks);

}
