#pragma once

#include "app/data/ViewTypes.h"
#include "platform/core/Event.h"

namespace brimlux::app {

/// Asks for another screen, or for one step back.
struct ChangeViewEvent : EventOf<ChangeViewEvent> {
    static constexpr Type CHANGE{"change"};
    static constexpr Type BACK{"back"};

    /// The screen that `CHANGE` asks for.
    ViewTypes viewType = ViewTypes::Edit;
};

}
