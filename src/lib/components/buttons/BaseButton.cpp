/*
 * Stacks a face, an accent highlight and a border, and drives the highlight's alpha from presses
 * and from `isLit`. A press fades it in and listens on the stage, so a release outside the button
 * settles it too.
 */
#include "lib/components/buttons/BaseButton.h"

#include "lib/data/TweenConstants.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

namespace brimlux::inline lib {

void BaseButton::build() {
    setPointerChildren(false);
    on(PointerEvent::PRESS, *this, &BaseButton::onPress);
    on(PointerEvent::CLICK, *this, [this] {
        onClick();
        clicked.emit();
    });
    createChildren();
}

void BaseButton::createChildren() {
    container_ = add<Container>();
    bg_ = container_->add<BitmapNode>(SharedBitmaps::bgColor2());
    bgDown_ = container_->add<BitmapNode>(SharedBitmaps::accentColor());
    bgDown_->setAlpha(0);
    addChild(borderBox_);
    setBorderSize(borderSize());
}

void BaseButton::setBorderSize(int size) {
    borderBox_->setBorderSize(size);
    borderBox_->setVisible(size > 0);
}

void BaseButton::setSelected(bool isSelected) {
    isSelected_ = isSelected;
    settleHighlight();
}

void BaseButton::updateLayout() {
    // The face gets its size even when an owner has hidden it, since `width` and `height` read it
    // from there.
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    bgDown_->setGeometry(0, 0, viewWidth(), viewHeight());
    borderBox_->setSize(viewWidth(), viewHeight());
}

Node* BaseButton::hitContent(QPointF point) {
    return viewRect().contains(point) ? this : SizableView::hitContent(point);
}

void BaseButton::onPress() {
    if (!isLit()) {
        releaseListener_ = Stage::current().on(PointerEvent::RELEASE, *this, &BaseButton::settleHighlight);
        fadeHighlight(1);
    }
    pressed.emit();
}

void BaseButton::settleHighlight() {
    releaseListener_.disconnect();
    fadeHighlight(isLit() ? 1 : 0);
}

void BaseButton::fadeHighlight(double alpha) {
    // A quick tap can end before the fade in has moved the alpha from 0. The target 0 is then
    // already met, but the running fade must be stopped or it would go on to 1.
    if (bgDown_->alpha() == alpha)
        fade_.pause();
    else
        fade_ = tween(*bgDown_, {.alpha = alpha}, {TweenConstants::SHORT, TweenConstants::EASE_OUT});
}

}
