#pragma once

#include "platform/core/Event.h"

namespace brimlux::app {

/// Asks for the settings record to be stored or read. It is done when the dispatch returns.
struct SettingsEvent : EventOf<SettingsEvent> {
    static constexpr Type SAVE{"save"};
    static constexpr Type LOAD{"load"};
};

}
