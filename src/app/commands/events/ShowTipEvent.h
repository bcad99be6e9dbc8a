#pragma once

#include "platform/display/Node.h"

namespace brimlux::app {

/// Asks for a coach mark: a drawn hint that points at one control.
struct ShowTipEvent : EventOf<ShowTipEvent> {
    static constexpr Type OPEN_IMAGE{"openImage"};
    static constexpr Type EDIT_MENU{"editMenu"};
    static constexpr Type SETTINGS{"settings"};
    static constexpr Type SAVE{"save"};
    static constexpr Type COMPARE{"compare"};
    static constexpr Type PINCH_TO_ZOOM{"fullscreen"};
    static constexpr Type UNDO_BUTTON{"undoButton"};
    static constexpr Type MEME{"meme"};

    WeakRef<Node> tipTarget{};
};

}
