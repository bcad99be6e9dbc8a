/*
 * Defines the request that carries a new accent colour, black unless the sender sets one.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/graphics/Color.h"

namespace brimlux::app {

/// Asks for another accent colour.
struct ChangeColorEvent : EventOf<ChangeColorEvent> {
    static constexpr Type CHANGE_ACCENT{"changeAccent"};

    Rgb color = BLACK;
};

}
