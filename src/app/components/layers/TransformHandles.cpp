/*
 * Places the resize, rotate and flip handles around a box and fades them as one view. The lower
 * handles hang beneath the box on a bar, while the flip handle straddles its top edge on a bar of
 * its own. Every fade goes through `fadeTo`, which drops a waiting fade-out before it starts the
 * tween, so the latest request wins.
 */
#include "app/components/layers/TransformHandles.h"

#include "assets/Bitmaps.h"
#include "assets/Skins.h"
#include "lib/components/buttons/LabelButton.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/display/ArtClip.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr Duration IDLE_TIME = 3s;
constexpr Duration FADE_TIME = 150ms;
// Around the handles. The bar under the box rises one pixel more, over the box's lower edge.
constexpr double BAR_MARGIN = 4;
constexpr double BAR_SEAM = 1;

}

// Handle size comes from the device, not the box, so resizing the box moves the handles without
// scaling them.
TransformHandles::TransformHandles() : buttonSize_(DeviceUtils::hitSize() / 2) {}

void TransformHandles::build() {
    SizableView::build();
    buttonsBgBottom_ = assets::Skins::ButtonBarBg.load();
    buttonsBgTop_ = assets::Skins::ButtonBarBg.load();
    addChild(buttonsBgBottom_);
    addChild(buttonsBgTop_);

    resizeButton_ = addHandle("resizeButton", make<BitmapNode>(assets::Bitmaps::resizeCornerIcon.load()));
    rotateButton_ = addHandle("rotateButton", make<BitmapNode>(assets::Bitmaps::rotateCornerIcon.load()));
    deleteButton_ = addHandle("deleteButton", make<BitmapNode>(assets::Bitmaps::deleteCornerIcon.load()));
    deleteButton_->setVisible(false);
    flipButton_ = addHandle("flipButton", assets::Skins::FlipIconHz.load());
    flipButton_->icon()->setTint(WHITE);
    // The handles start out shown and fade after the idle time unless something calls for them
    // sooner.
    fadeOutLater();
}

Ref<LabelButton> TransformHandles::addHandle(const QString& name, Ref<Node> icon) {
    auto handle = add<LabelButton>(QString(), std::move(icon));
    handle->setName(name);
    handle->bg().setVisible(false);
    return handle;
}

void TransformHandles::hideFlipButton() {
    flipButton_->setVisible(false);
    buttonsBgTop_->setVisible(false);
}

double TransformHandles::barOverlap() {
    return BAR_MARGIN + BAR_SEAM;
}

double TransformHandles::reachBelow() const {
    // Matches the bar's geometry in `updateLayout`: with handles of 40, the bar starts 5 above the
    // box's lower edge and is 48 high, so it ends 43 below.
    return buttonSize_ + BAR_MARGIN - BAR_SEAM;
}

void TransformHandles::updateLayout() {
    const double side = buttonSize_;
    rotateButton_->setGeometry(0, viewHeight(), side, side);
    // Shares the rotate handle's place, so only one of the two can sensibly be visible.
    deleteButton_->setGeometry(0, viewHeight(), side, side);
    resizeButton_->setGeometry(viewWidth() - side, viewHeight(), side, side);
    buttonsBgBottom_->setGeometry(-BAR_MARGIN, viewHeight() - barOverlap(), viewWidth() + 2 * BAR_MARGIN,
                                  side + 2 * BAR_MARGIN);

    // Twice as wide as the others. With a side of 40 it spans from 21 above the box's top edge to
    // 19 below it; truncation keeps its left edge on a whole pixel.
    flipButton_->setGeometry(std::trunc(viewWidth() / 2 - side), -side / 2 - 1, 2 * side, side);
    buttonsBgTop_->setGeometry(flipButton_->x() - BAR_MARGIN, flipButton_->y() - BAR_MARGIN,
                               2 * side + 2 * BAR_MARGIN, side + 2 * BAR_MARGIN);
}

void TransformHandles::fadeIn() {
    fadeTo(1);
}

void TransformHandles::fadeOut() {
    fadeTo(0);
}

void TransformHandles::fadeOutLater() {
    // Leaves the opacity alone until the timer fires, and a repeated call starts the wait afresh.
    hideTimer_ = after(IDLE_TIME, *this, &TransformHandles::fadeOut);
}

void TransformHandles::fadeTo(double alpha) {
    // Without this, an earlier `fadeOutLater` would hide handles that `fadeIn` has just brought
    // back to stay.
    hideTimer_.disconnect();
    alphaTween_ = tween(*this, {.alpha = alpha}, {FADE_TIME});
}

}
