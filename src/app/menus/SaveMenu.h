#pragma once

#include "app/menus/tiles/TileMenu.h"

namespace brimlux::inline lib {
class LabelButton;
}

namespace brimlux::app {

/// The strip of the save screen: a fixed back tile, then a tile for each place that the picture can go.
class SaveMenu final : public TileMenu {
public:
    [[nodiscard]] LabelButton& backButton() const { return *backButton_; }

private:
    void createTiles() override;
    [[nodiscard]] double tileWidth() const override;
    void updateLayout() override;

    Ref<LabelButton> backButton_;
};

}
