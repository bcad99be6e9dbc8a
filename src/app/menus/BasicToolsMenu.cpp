/*
 * Fills the strip with a tile for each basic tool, pairing the tool's text with its icon.
 */
#include "app/menus/BasicToolsMenu.h"

#include "app/menus/BasicToolsMenuTypes.h"
#include "assets/Skins.h"

namespace brimlux::app {

void BasicToolsMenu::createTiles() {
    using namespace BasicToolsMenuTypes;
    using namespace assets::Skins;

    // The text is also what a tap reports and what picks the editor, so the shared constants are
    // passed here and not separate captions.
    addToolTile(AUTOFIX, IconAutoFix);
    addToolTile(CROP, IconCrop);
    addToolTile(STRAIGHTEN, IconStraighten);
    addToolTile(BRIGHTNESS, IconBrightness);
    addToolTile(COLOR, IconColor);
    addToolTile(FIX_TEETH, IconTeeth);
    addToolTile(FIX_BLEMISH, IconBlemishFix);
    addToolTile(FIX_REDEYE, IconRedEye);
    addToolTile(FOCUS, IconFocus);
    addToolTile(TILT_SHIFT, IconTileShift);
    addToolTile(FISH_EYE, IconFishEye);
    addToolTile(SHARPNESS, IconSharpness);
    addToolTile(ROTATE, IconRotate);
}

}
