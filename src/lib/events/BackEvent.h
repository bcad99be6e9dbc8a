#pragma once

#include "platform/core/Event.h"

namespace brimlux::inline lib {

/// Dispatched on a sub-menu that wants to be left.
struct BackEvent : EventOf<BackEvent> {
    static constexpr Type BACK{"back"};
};

}
