/*
 * Looks backgrounds up by name in one table, built on the first call to `all` and kept until the
 * program ends, and picks the default by whether the device runs iOS.
 */
#include "lib/data/colors/BgType.h"

#include "lib/utils/DeviceUtils.h"

#include <algorithm>

namespace brimlux::inline lib {

std::span<const BgType::Background> BgType::all() {
    using namespace assets::Bitmaps;
    static const std::array BACKGROUNDS{
        Background{BLACK_FADE, bgBlackTileFade, true, false},
        Background{BLACK_GRID, bgBlackTileGrid, true, true},
        Background{BLACK_DOTS, bgBlackTileDots, true, true},
        Background{WHITE_FADE, bgWhiteTileFade, false, false},
        Background{WHITE_GRID, bgWhiteTileGrid, false, true},
        Background{WHITE_DOTS, bgWhiteTileDots, false, true},
    };
    return BACKGROUNDS;
}

const BgType::Background* BgType::find(const QString& type) {
    const auto backgrounds = all();
    const auto found = std::ranges::find(backgrounds, type, &Background::type);
    // The pointer leads into the static table, not into the local span, so it stays valid after
    // the return.
    return found == backgrounds.end() ? nullptr : &*found;
}

QString BgType::defaultType() {
    return DeviceUtils::onIOS() ? WHITE_GRID : BLACK_GRID;
}

}
