#pragma once

#include "app/menus/tiles/TileMenu.h"

namespace brimlux::app {

class TileButton;

/// The strip of sticker categories, behind an arrow that dispatches a `BackEvent`.
class StickersMenu final : public TileMenu {
public:
    void updateLayout() override;

private:
    void createTiles() override;

    Ref<TileButton> backButton_;
};

}
