#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::inline lib {

/// A row with a box at the right. A click ticks or clears it, as `isSelected` tells, before anybody hears of
/// the click.
class CheckBoxButton : public LabelButton {
public:
    explicit CheckBoxButton(QString label = {}) : LabelButton(std::move(label)) {}

    void setSelected(bool isSelected) override;

protected:
    void createChildren() override;
    void layOutContent() override;
    void onClick() override { setSelected(!isSelected()); }
    [[nodiscard]] bool isLit() const override { return false; }

private:
    Ref<BitmapNode> boxFrame_;
    Ref<BitmapNode> boxFace_;
    Ref<BitmapNode> checkMark_;
};

}
