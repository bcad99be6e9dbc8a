#pragma once

#include "platform/display/Node.h"

namespace brimlux::app {

/// Asks for an edit of the open picture. The type and the label together choose the editor.
struct StartEditEvent : EventOf<StartEditEvent> {
    static constexpr Type BASIC{"basic"};
    static constexpr Type FILTER{"filter"};
    static constexpr Type BORDER{"border"};
    static constexpr Type EXTRAS{"extras"};

    /// The label of the tool's tile.
    QString editType{};
    /// What a layer editor places on the picture.
    Ref<Node> image{};
};

}
