/*
 * Stacks two stretched swatches, the upper one inset by a pixel on each side, so that the lower
 * one shows as the frame.
 */
#include "lib/dialogs/DialogBackground.h"

#include "lib/data/colors/SharedBitmaps.h"

namespace brimlux::inline lib {

void DialogBackground::build() {
    outer_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    inner_ = add<BitmapNode>(SharedBitmaps::bgColor2());
}

void DialogBackground::updateLayout() {
    outer_->setGeometry(0, 0, viewWidth(), viewHeight());
    inner_->setGeometry(1, 1, viewWidth() - 2, viewHeight() - 2);
}

}
