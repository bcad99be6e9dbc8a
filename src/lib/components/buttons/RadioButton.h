#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::inline lib {

/// One row of a list of choices: a label, a ring at the right, and the divider along the bottom.
class RadioButton : public LabelButton {
public:
    using LabelButton::LabelButton;

    void setSelected(bool isSelected) override;
    void updateLayout() override;

protected:
    void createChildren() override;

private:
    Ref<BitmapNode> radioBg_;
};

}
