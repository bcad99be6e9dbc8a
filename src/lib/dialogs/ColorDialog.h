#pragma once

#include "lib/components/pickers/ColorPanel.h"
#include "lib/dialogs/BaseDialog.h"

namespace brimlux::inline lib {

/// A palette beside a strip that shows the colour under the finger. It sizes itself.
class ColorDialog : public BaseDialog {
public:
    [[nodiscard]] Argb color() const { return panel_->currentColor(); }
    [[nodiscard]] ColorPanel& panel() const { return *panel_; }

    void updateLayout() override;

protected:
    void createChildren() override;

private:
    Ref<ColorPanel> panel_;
    Ref<BitmapNode> colorSwatch_;
    Ref<BitmapNode> divider_;
};

}
