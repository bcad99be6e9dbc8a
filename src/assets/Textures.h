#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::assets {

/// The full-frame pictures that are laid over a photograph. Those meant for "multiply" are white where they
/// should do nothing, those meant for "overlay" mid-grey.
enum class Texture {
    Vignette,
    VignetteBlue,
    Noise,
    Shine,
    CoffeeStain,
    AgedPaper,
    CreasedPaper,
    Dirty,
    Dirty2,
    PaintDrops,
    SpyCam,
    Spill,
    InkRoller,
};

inline constexpr int TEXTURE_COUNT = static_cast<int>(Texture::InkRoller) + 1;

/// Decoded when it is first asked for, and shared by all callers from then on.
[[nodiscard]] Ref<const Bitmap> texture(Texture which);

/// The picture to draw at `size`: for a thumbnail, a miniature that is far quicker to decode and to shrink.
[[nodiscard]] Ref<const Bitmap> texture(Texture which, QSize size);

/// The same for `Texture::Noise` when it is drawn unsmoothed: this miniature keeps the grain's full contrast.
[[nodiscard]] Ref<const Bitmap> grain(QSize size);

}
