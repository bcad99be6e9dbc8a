#pragma once

#include "platform/core/Event.h"

namespace brimlux::inline lib {

/// Dispatched on a sized view when its entrance or its exit is over.
struct ViewEvent : EventOf<ViewEvent> {
    static constexpr Type TRANSITION_IN_COMPLETE{"transitionInComplete"};
    static constexpr Type TRANSITION_OUT_COMPLETE{"transitionOutComplete"};
};

}
