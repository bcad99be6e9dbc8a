#pragma once

#include "app/menus/tiles/TileMenu.h"

namespace brimlux::app {

/// The strip of the "Extras" tab, which reports `ExtrasMenuTypes`.
class ExtrasMenu final : public TileMenu {
private:
    void createTiles() override;
};

}
