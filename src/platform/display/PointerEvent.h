#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <QPointF>

namespace brimlux::inline platform {

class Node;

/// What the mouse or the first finger did. It bubbles from the node under the pointer up to the stage, so
/// "a release anywhere" is a `RELEASE` listener on the stage.
struct PointerEvent : EventOf<PointerEvent> {
    static constexpr Type PRESS{"mouseDown"};
    /// Sent only while the pointer is down, and once just before each press.
    static constexpr Type MOVE{"mouseMove"};
    static constexpr Type RELEASE{"mouseUp"};
    /// Follows a release on the node that was pressed.
    static constexpr Type CLICK{"click"};

    Ref<Node> target{};
    QPointF stagePosition{};
};

}
