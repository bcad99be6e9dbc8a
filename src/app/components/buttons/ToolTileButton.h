#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::app {

class TileFace;

/// The tile of a tool: its name in capitals at the top of an outlined face, and its icon below. The press
/// highlight shows in the margin around the face.
class ToolTileButton final : public LabelButton {
public:
    /// `iconScale` is the icon's longer side as a share of the tile's width.
    explicit ToolTileButton(const QString& label = {}, Ref<Node> icon = nullptr, double iconScale = 0.4);

private:
    void createChildren() override;
    [[nodiscard]] Ref<TextField> createLabelText() const override;
    void layOutContent() override;

    Ref<TileFace> face_;
};

}
