#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::assets {

/// Frame art, to be stretched over a whole photograph and transparent where that shows through. Of the torn
/// frames only the alpha counts.
enum class Frame {
    CleanPolaroid,
    DirtyPolaroid1,
    DirtyFrame1,
    DirtyFrame2,
    ClassicWhite,
    ClassicRed,
    ClassicBlack,
    Torn1,
    Torn2,
    Torn3,
    Torn4,
    Grunge1,
    Grunge2,
    Grunge3,
    Grunge4,
    Cartoon1,
    Leaves,
    Balloons,
};

inline constexpr int FRAME_COUNT = static_cast<int>(Frame::Balloons) + 1;

/// The art in full. The one last asked for stays decoded, since an editor draws it again and again.
[[nodiscard]] Ref<const Bitmap> frame(Frame which);

/// The art to draw at `size`: for a thumbnail, a miniature that is far quicker to decode.
[[nodiscard]] Ref<const Bitmap> frame(Frame which, QSize size);

}
