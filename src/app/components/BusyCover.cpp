/*
 * Adds the veil first and the spinner second, so the spinner is drawn on top.
 */
#include "app/components/BusyCover.h"

#include "app/components/SpokeSpinner.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr double UNDERLAY_ALPHA = 0.5;

}

void BusyCover::build() {
    SizableView::build();
    underlay_ = add<BitmapNode>(SharedBitmaps::underlayColor());
    underlay_->setAlpha(UNDERLAY_ALPHA);
    spinner_ = add<SpokeSpinner>();
}

void BusyCover::updateLayout() {
    underlay_->setGeometry(0, 0, viewWidth(), viewHeight());
    // A position is enough, because the spinner is built around its own origin; the veil has to be
    // stretched.
    spinner_->setPosition(viewRect().center());
}

}
