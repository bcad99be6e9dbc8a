#include "assets/Frames.h"

#include "assets/GeneratedPicture.h"

#include <array>

namespace brimlux::assets {

namespace {

/// In the order of `Frame`.
constexpr std::array<const char*, FRAME_COUNT> NAMES{
    "CleanPolaroid", "DirtyPolaroid1", "DirtyFrame1", "DirtyFrame2", "ClassicWhite", "ClassicRed",
    "ClassicBlack",  "Torn1",          "Torn2",       "Torn3",       "Torn4",        "Grunge1",
    "Grunge2",       "Grunge3",        "Grunge4",     "Cartoon1",    "Leaves",       "Balloons"};

}

Ref<Bitmap> frame(Frame which) {
    return loadGenerated(QString("frames/%1.png").arg(NAMES.at(static_cast<std::size_t>(which))));
}

}
