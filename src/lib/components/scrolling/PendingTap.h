#pragma once

#include "lib/components/buttons/BaseButton.h"
#include "lib/components/scrolling/MaskedTouchScroller.h"

namespace brimlux::inline lib {

/// Tells a tap on a button of a scrolling list from a drag that began on it. The list holds one as a member.
class PendingTap final : public Object {
public:
    void watch(BaseButton& button);
    /// From now on a drag of the scroller cancels the pending tap, and deselects its button.
    void cancelOnScroll(MaskedTouchScroller& scroller);

    /// The button last pressed, also after its tap; null once a drag has cancelled that.
    [[nodiscard]] Ref<BaseButton> button() const { return button_.lock(); }

    Signal<BaseButton&> tapped;

private:
    WeakRef<BaseButton> button_;
};

}
