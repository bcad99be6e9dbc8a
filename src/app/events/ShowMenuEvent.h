#pragma once

#include "platform/core/Event.h"

#include <QString>

namespace brimlux::app {

/// Asks the edit screen for a second-level menu in place of the tool menu.
struct ShowMenuEvent : EventOf<ShowMenuEvent> {
    static constexpr Type SHOW_SECONDARY{"showSecondary"};

    QString menuType{};
};

}
