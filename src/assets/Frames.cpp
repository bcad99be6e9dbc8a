/*
 * Loads frame art by enum value and keeps the full-size picture last requested in run state, so
 * repeated requests for one frame decode it once.
 */
#include "assets/Frames.h"

#include "assets/GeneratedPicture.h"
#include "platform/core/Runtime.h"

#include <array>
#include <optional>

namespace brimlux::assets {

namespace {

/// In the order of `Frame`.
constexpr std::array<const char*, FRAME_COUNT> NAMES{
    "CleanPolaroid", "DirtyPolaroid1", "DirtyFrame1", "DirtyFrame2", "ClassicWhite", "ClassicRed",
    "ClassicBlack",  "Torn1",          "Torn2",       "Torn3",       "Torn4",        "Grunge1",
    "Grunge2",       "Grunge3",        "Grunge4",     "Cartoon1",    "Leaves",       "Balloons"};

struct LastFrame {
    std::optional<Frame> which;
    Ref<const Bitmap> art;
};

QString fileOf(Frame which) {
    return QString(NAMES.at(static_cast<std::size_t>(which))) + ".png";
}

}

Ref<const Bitmap> frame(Frame which) {
    auto& last = runState<LastFrame>();
    // An empty `which` equals no frame, so the first request loads.
    if (last.which != which)
        last = {which, loadGenerated("frames/" + fileOf(which))};
    return last.art;
}

Ref<const Bitmap> frame(Frame which, QSize size) {
    // Miniatures are decoded anew at each call and leave the kept frame in place.
    return fitsMiniature(size) ? loadGenerated("miniature-frames/" + fileOf(which)) : frame(which);
}

}
