#pragma once

#include "platform/core/Object.h"

#include <QString>

namespace brimlux::inline platform {
class Bitmap;
}

namespace brimlux::app {

/// Hands pictures to the Instagram app.
class InstagramService final : public Object {
public:
    InstagramService();

    /// Whether the app was installed when the service was made; false before that.
    [[nodiscard]] static bool isSupported();

    /// Does nothing without the app.
    void share(const Bitmap& picture, const QString& caption = {});
};

}
