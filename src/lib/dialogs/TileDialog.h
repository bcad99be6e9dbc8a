#pragma once

#include "lib/components/scrolling/PendingTap.h"
#include "lib/dialogs/BaseDialog.h"

namespace brimlux::inline lib {
class TileGridLayer;
}

namespace brimlux::inline lib {

/// A scrolling grid of pictures to pick one from. A tapped tile is reported as a button without a label; a
/// tap in a gap or a margin takes the nearest tile. The dialog has no size until its owner gives it one.
class TileDialog : public BaseDialog {
public:
    /// The pictures become the icons of the tiles.
    explicit TileDialog(std::vector<Ref<Node>> dataProvider, int cols = 3);

    [[nodiscard]] const std::vector<Ref<Node>>& dataProvider() const { return items_; }
    [[nodiscard]] const std::vector<Ref<LabelButton>>& tileList() const { return tiles_; }

    /// The picture of the tile last pressed, and its index; none after a drag.
    [[nodiscard]] Ref<Node> currentSticker() const;
    [[nodiscard]] std::optional<std::size_t> currentIndex() const;

    void updateLayout() override;

protected:
    void createChildren() override;

private:
    std::vector<Ref<Node>> items_;
    int columns_;
    std::vector<Ref<LabelButton>> tiles_;
    Ref<TileGridLayer> grid_;
    Ref<BitmapNode> backing_;
    Ref<MaskedTouchScroller> scroller_;
    PendingTap pendingTap_;
};

}
