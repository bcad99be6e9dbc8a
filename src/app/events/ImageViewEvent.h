#pragma once

#include "platform/core/Event.h"

namespace brimlux::app {

/// Bubbles up from the picture view when the picture is tapped.
struct ImageViewEvent : EventOf<ImageViewEvent> {
    static constexpr Type IMAGE_CLICKED{"imageClicked"};
};

}
