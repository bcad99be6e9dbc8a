#pragma once

#include "platform/core/Event.h"

namespace brimlux::inline lib {

/// Sent on a sketch pad before the first line of a stroke and after its last. It does not bubble.
struct SketchEvent : EventOf<SketchEvent> {
    static constexpr Type STROKE_STARTED{"strokeStarted"};
    static constexpr Type STROKE_COMPLETE{"strokeComplete"};
};

}
