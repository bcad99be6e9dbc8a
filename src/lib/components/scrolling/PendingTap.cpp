/*
 * Remembers the pressed button by a weak reference, and passes its click on only while that
 * reference still holds.
 */
#include "lib/components/scrolling/PendingTap.h"

namespace brimlux::inline lib {

void PendingTap::watch(BaseButton& button) {
    // A button is alive while it sends its own signals.
    button.pressed.connect(*this, [this, &button] { button_ = refTo(button); });
    button.clicked.connect(*this, [this, &button] {
        if (!button_.expired())
            tapped.emit(button);
    });
}

void PendingTap::cancelOnScroll(MaskedTouchScroller& scroller) {
    // The exchange empties the reference at once, so later moves of the same drag deselect nothing
    // more.
    scroller.scrollMove.connect(*this, [this] {
        if (const Ref<BaseButton> cancelled = std::exchange(button_, {}).lock())
            cancelled->setSelected(false);
    });
}

}
