#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::inline lib {

/// Anything that the `DialogManager` can show. Most dialogs derive from `BaseDialog`.
class Dialog : public SizableView {
public:
    /// Of the panel, before any scale and whatever reaches beyond it.
    [[nodiscard]] double width() const override { return viewWidth(); }
    [[nodiscard]] double height() const override { return viewHeight(); }

    /// Sent once, when the dialog has gone by any route: its owner, a tap beside it, the Back key, a resize
    /// or another dialog. An owner that closes it in `buttonClicked` hears this before its handler goes on.
    Signal<> closed;
};

}
