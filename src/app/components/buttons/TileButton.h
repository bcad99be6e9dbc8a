#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::app {

/// A plain tile: a label in capitals above an icon, or either alone, centred. The icon keeps the size that
/// its owner gives it.
class TileButton : public LabelButton {
public:
    explicit TileButton(const QString& label = {}, Ref<Node> icon = nullptr)
        : LabelButton(label.toUpper(), std::move(icon)) {}

protected:
    void layOutContent() override;
};

}
