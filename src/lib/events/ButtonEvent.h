#pragma once

#include <QString>

namespace brimlux::inline lib {

/// What the `buttonClicked` signal of a dialog or a button bar carries.
struct ButtonEvent {
    /// Of the button or the option; empty for a tile of a `TileDialog`.
    QString label;
};

}
