#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {

/// One-pixel swatches that views stretch as fills: `add<BitmapNode>(SharedBitmaps::bgColor())`. Everybody
/// gets the same bitmap and leaves it as it is; a change of theme or accent refills it in place.
class SharedBitmaps {
public:
    [[nodiscard]] static Ref<Bitmap> accentColor();
    [[nodiscard]] static Ref<Bitmap> strokeColor();
    /// Frames and dividers.
    [[nodiscard]] static Ref<Bitmap> backgroundAccent() { return strokeColor(); }
    [[nodiscard]] static Ref<Bitmap> underlayColor();
    [[nodiscard]] static Ref<Bitmap> bgColor();
    [[nodiscard]] static Ref<Bitmap> bgColor2();

    [[nodiscard]] static Ref<Bitmap> black() { return fixed(opaque(BLACK)); }
    [[nodiscard]] static Ref<Bitmap> white() { return fixed(opaque(WHITE)); }
    /// Shows nothing, yet takes touches.
    [[nodiscard]] static Ref<Bitmap> clear() { return fixed(TRANSPARENT); }
    [[nodiscard]] static Ref<Bitmap> gold() { return fixed(opaque(0xE6A93F)); }
    [[nodiscard]] static Ref<Bitmap> facebookBlue() { return fixed(opaque(0x0154A0)); }
    [[nodiscard]] static Ref<Bitmap> twitterBlue() { return fixed(opaque(0x5DD7FC)); }
    [[nodiscard]] static Ref<Bitmap> instagramBlue() { return fixed(opaque(0x34628A)); }
    [[nodiscard]] static Ref<Bitmap> disabledGrey() { return fixed(opaque(0x7F7F7F)); }

    /// The swatch of a colour that never changes. It is kept for the whole run.
    [[nodiscard]] static Ref<Bitmap> fixed(Argb color);
};

}
