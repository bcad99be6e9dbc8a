#include "app/components/BusyCover.h"

#include "assets/Skins.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr double UNDERLAY_ALPHA = 0.5;
constexpr double DEGREES_PER_SPOKE = 30;

}

void BusyCover::build() {
    SizableView::build();
    underlay_ = add<BitmapNode>(SharedBitmaps::underlayColor());
    underlay_->setAlpha(UNDERLAY_ALPHA);
    spinner_ = assets::Skins::SegmentedSpinner.load();
    spinner_->scaleToHeight(DeviceUtils::hitSize());
    addChild(spinner_);
    turning_.ticked.connect(*this,
                            [this] { spinner_->setRotation(spinner_->rotation() + DEGREES_PER_SPOKE); });
    turning_.start();
}

void BusyCover::updateLayout() {
    underlay_->setGeometry(0, 0, viewWidth(), viewHeight());
    spinner_->setPosition(viewRect().center());
}

}
