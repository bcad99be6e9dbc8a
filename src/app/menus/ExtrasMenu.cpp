/*
 * Fills the strip with a tile for each extra, pairing its text with an icon. `ExtrasMenuMediator`
 * compares the reported text with the same constants, so a tile made from any other text would
 * fall through to its default branch.
 */
#include "app/menus/ExtrasMenu.h"

#include "app/menus/ExtrasMenuTypes.h"
#include "assets/Skins.h"

namespace brimlux::app {

void ExtrasMenu::createTiles() {
    using namespace ExtrasMenuTypes;
    using namespace assets::Skins;

    addToolTile(ADD_IMAGE, IconAddImage);
    addToolTile(STICKERS, IconStickers);
    addToolTile(POINTERS, IconPointer);
    addToolTile(ATTENTION, IconAttention);
    addToolTile(DRAWING, IconSketch);
    addToolTile(TEXT, IconText);
    addToolTile(MEME, IconMemeMaker);
    addToolTile(COLOR_CHANNELS, IconRGB);
    addToolTile(SPEECH_BUBBLES, IconSpeech);
    addToolTile(BG_FILL, IconBgFill);
}

}
