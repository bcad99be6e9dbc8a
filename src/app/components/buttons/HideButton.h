#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::app {

/// The tab that would fold an editor's panel away: an arrow without a label. Every editor has one, and none
/// puts it on the screen, so it does nothing.
class HideButton final : public LabelButton {
private:
    void createChildren() override;
    void layOutContent() override;
};

}
