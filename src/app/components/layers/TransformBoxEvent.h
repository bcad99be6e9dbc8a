#pragma once

#include "platform/core/Event.h"

namespace brimlux::app {

/// Dispatched on a layer box that asks to be removed.
struct TransformBoxEvent : EventOf<TransformBoxEvent> {
    static constexpr Type DELETE{"deleteBox"};
};

}
