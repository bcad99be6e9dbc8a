/*
 * Turns the whole container by one spoke at each timer tick, rather than animating the art.
 */
#include "app/components/SpokeSpinner.h"

#include "assets/Skins.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/ArtClip.h"

namespace brimlux::app {

void SpokeSpinner::build() {
    constexpr double DEGREES_PER_SPOKE = 30;
    setName("spinner");
    setPointerEnabled(false);
    const Ref<ArtClip> spokes = assets::Skins::SegmentedSpinner.load();
    spokes->scaleToHeight(DeviceUtils::hitSize());
    addChild(spokes);
    // Twelve steps of 30 degrees at 80 ms each make a full turn in 960 ms.
    turning_.ticked.connect(*this, [this] { setRotation(rotation() + DEGREES_PER_SPOKE); });
    turning_.start();
}

}
