#pragma once

#include "platform/graphics/Bitmap.h"

#include <map>

namespace brimlux::inline lib {

/// The frames of an animation, cut once from one picture and shared by every clip that plays them.
struct SpriteSheet {
    /// Frame numbers counted from 1, both included.
    struct Run {
        int first;
        int last;
    };

    /// Every whole cell of the picture is a frame, row by row. `description` is JSON that gives the size of a
    /// cell under "frames" and the labelled runs, counted from 0, under "animations".
    static Result<Ref<const SpriteSheet>> cut(const Bitmap& picture, const QByteArray& description);

    /// Never empty.
    std::vector<Ref<Bitmap>> frames;
    std::map<QString, Run> labels;
};

}
