#pragma once

#include "app/menus/tiles/TileMenu.h"

namespace brimlux::app {

/// The strip of the "Edits" tab, which reports `BasicToolsMenuTypes`.
class BasicToolsMenu final : public TileMenu {
private:
    void createTiles() override;
};

}
