/*
 * Shows a bitmap that exists from construction on, so it can be set before the build.
 */
#include "lib/display/BitmapSprite.h"

namespace brimlux::inline lib {

void BitmapSprite::build() {
    addChild(bitmap_);
    setPointerChildren(false);
}

}
