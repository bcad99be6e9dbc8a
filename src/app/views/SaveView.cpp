/*
 * Lays out a strip of menu at the bottom with the picture above it, and lets the picture rise from
 * below. The picture is made in build but joins the display only in transitionIn, so setPreview
 * can fill and size it unseen.
 */
#include "app/views/SaveView.h"

#include "app/menus/SaveMenu.h"
#include "lib/components/Image.h"
#include "lib/data/TweenConstants.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr int GAP_ABOVE_MENU = 10;

// How many menus would fill the screen's height.
double menusPerScreen(bool isPortrait) {
    if (DeviceUtils::isTablet())
        return isPortrait ? 6 : 4.5;
    return isPortrait ? 5 : 3;
}

}

void SaveView::build() {
    SizableView::build();
    image_ = make<lib::Image>();
    image_->setClipEdges(false);
    bottomMenu_ = add<SaveMenu>();
}

void SaveView::setPreview(Ref<Bitmap> picture) {
    image_->setBitmapData(std::move(picture));
    updateLayout();
}

void SaveView::transitionIn() {
    if (!image_->bitmapData())
        return;
    // Index 0 puts it beneath the menu, so it rises from behind the strip.
    addChildAt(image_, 0);
    image_->setY(viewHeight());
    tween(*image_, {.y = 0}, {TweenConstants::NORMAL, easing::backOut});
}

void SaveView::updateLayout() {
    // On an upright phone 1000 high the menu gets 200, starts at 800 and leaves the picture 790.
    const double menuHeight = std::floor(viewHeight() / menusPerScreen(isPortrait()));
    bottomMenu_->setGeometry(0, viewHeight() - menuHeight, viewWidth(), menuHeight);
    image_->setSize(viewWidth(), bottomMenu_->y() - GAP_ABOVE_MENU);
}

}
