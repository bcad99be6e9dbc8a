#pragma once

#include "platform/core/Event.h"

namespace brimlux::app {

/// Sent on an editor. Each editor sends one outcome, `APPLY` or `DISCARD`, and no second.
struct EditorEvent : EventOf<EditorEvent> {
    static constexpr Type APPLY{"apply"};
    static constexpr Type DISCARD{"discard"};
    /// The editor has a new step that can be undone.
    static constexpr Type UNDO{"undo"};
};

}
