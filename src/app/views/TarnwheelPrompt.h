#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::app {

/// Advertises the maker's other product over a dimmed screen. Only its two buttons take it off.
class TarnwheelPrompt final : public SizableView {
public:
    /// Needs the size to be set.
    void transitionIn() override;
    void updateLayout() override;

    Signal<> downloadClicked;

private:
    void build() override;
    void answer(bool isAccepted);

    Ref<Node> underlay_;
    Ref<Node> prompt_;
};

}
