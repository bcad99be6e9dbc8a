/*
 * Stretches one bitmap into a bar whose width follows the view at once while a tween changes its
 * height.
 */
#include "lib/display/AnimatedDiv.h"

#include "lib/data/TweenConstants.h"
#include "platform/display/NodeTween.h"

namespace brimlux::inline lib {

AnimatedDiv::AnimatedDiv(Ref<Bitmap> bitmapData, double height, bool bottomAlign)
    : bar_(make<BitmapNode>(std::move(bitmapData))), isBottomAligned_(bottomAlign) {
    bar_->setHeight(height);
}

void AnimatedDiv::build() {
    setPointerEnabled(false);
    addChild(bar_);
    alignBar();
}

void AnimatedDiv::updateLayout() {
    bar_->setWidth(viewWidth());
    // A running slide is replaced even if the heights match just now, since it may be heading for
    // an older height.
    if (bar_->height() != viewHeight() || slide_.isRunning())
        slide_ = tween(*bar_, {.height = viewHeight()}, {TweenConstants::SHORT})
                     .onStep(*this, &AnimatedDiv::alignBar);
}

void AnimatedDiv::alignBar() {
    // A bar 5 high gets y = -4.
    if (isBottomAligned_)
        bar_->setY(1 - bar_->height());
}

}
