#pragma once

#include "platform/core/Event.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::app {

/// Asks for another picture to be opened. The type says where it comes from.
struct OpenImageEvent : EventOf<OpenImageEvent> {
    static constexpr Type CAMERA{"camera"};
    static constexpr Type GALLERY{"gallery"};
    static constexpr Type FACEBOOK{"facebook"};
    static constexpr Type BITMAP_DATA{"bitmapData"};
    static constexpr Type URL{"url"};
    static constexpr Type TEST{"test"};

    /// The picture of `BITMAP_DATA`.
    Ref<Bitmap> data{};
    /// The local path or file URL of `URL`.
    QString url{};
};

}
