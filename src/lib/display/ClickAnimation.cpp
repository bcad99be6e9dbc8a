/*
 * Builds the tap's ripple from a sprite sheet kept in the run's state, so that instances share its
 * frames.
 */
#include "lib/display/ClickAnimation.h"

#include "assets/GeneratedPicture.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Files.h"

namespace brimlux::inline lib {
namespace {

// Both files are compiled in.
struct RippleSheet {
    // Neither result is checked, so the description must fit the picture and give at least one
    // whole cell.
    Ref<const SpriteSheet> sheet = *SpriteSheet::cut(*assets::loadGenerated("ui/TouchAnimation.png"),
                                                     *readFile(":/generated/ui/TouchAnimation.json"));
};

}

void ClickAnimation::build() {
    constexpr double SIZE_PER_SCREEN_SCALE = 0.65;
    setPointerEnabled(false);
    spriteSheet_ = add<SpriteSheetClip>(runState<RippleSheet>().sheet);
    spriteSheet_->setScale(DeviceUtils::screenScale() * SIZE_PER_SCREEN_SCALE);
    // Follows the scaling, because half of the scaled size is what centres the clip.
    spriteSheet_->setPosition(-spriteSheet_->width() / 2, -spriteSheet_->height() / 2);
    spriteSheet_->setTint(AccentColors::currentColor());
    // Otherwise the clip rests on the first frame, which its constructor shows.
    if (playsAtOnce_)
        spriteSheet_->playFrom(1);
}

}
