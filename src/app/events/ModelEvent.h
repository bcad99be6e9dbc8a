#pragma once

#include "platform/core/Event.h"

namespace brimlux::app {

/// The model's notice that something in it has changed.
struct ModelEvent : EventOf<ModelEvent> {
    static constexpr Type VIEW_CHANGED{"viewChanged"};
    static constexpr Type SOURCE_CHANGED{"sourceChanged"};
    static constexpr Type HISTORY_INDEX_CHANGED{"historyIndexChanged"};
    /// The previous screen is current again.
    static constexpr Type BACK{"back"};
};

}
