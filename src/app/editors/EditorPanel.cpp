/*
 * Stacks the background, the controls and a divider in one layer, and keeps the button bar apart
 * from it so that the controls can be hidden alone. The layout works upwards from the measured
 * height of the controls, which decides the height of the background and so of the panel.
 */
#include "app/editors/EditorPanel.h"

#include "app/data/ButtonLabels.h"
#include "app/editors/EditorControls.h"
#include "lib/components/ButtonBar.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr int DIVIDER_HEIGHT = 2;

}

void EditorPanel::build() {
    contentLayer_ = add<Container>();
    bg_ = contentLayer_->add<BitmapNode>(SharedBitmaps::bgColor());
    controlsLayer_ = contentLayer_->add<EditorControls>();
    divider_ = contentLayer_->add<BitmapNode>(SharedBitmaps::accentColor());

    buttonBar_ = add<ButtonBar>();
    buttonBar_->setButtons({ButtonLabels::DISCARD, ButtonLabels::APPLY});
    buttonBar_->buttonClicked.connect(*this, [this](const ButtonEvent& button) {
        (button.label == ButtonLabels::APPLY ? applyClicked : discardClicked).emit();
    });
}

void EditorPanel::updateLayout() {
    const int barHeight = DeviceUtils::hitSize();
    const int controlsPadding = DeviceUtils::paddingSmall();
    const QRectF controls = controlsLayer_->bounds();

    divider_->setGeometry(0, 0, viewWidth(), DIVIDER_HEIGHT);
    // The controls' bounds need not begin at 0. With a top of -4 and a padding of 10, y becomes 14
    // and the visible edge lands at 10.
    controlsLayer_->setY(controlsPadding - std::floor(controls.top()));
    bg_->setGeometry(0, 0, viewWidth(), std::ceil(controls.height()) + 2 * controlsPadding + barHeight);
    // Has to follow the line above, because `panelHeight` reads the background's new height.
    contentLayer_->setY(viewHeight() - panelHeight());
    buttonBar_->setGeometry(0, viewHeight() - barHeight, viewWidth(), barHeight);
}

void EditorPanel::transitionIn() {
    for (const Ref<Node>& part : children()) {
        // The resting place is the one that `updateLayout` set, so the layout must come before the
        // transition.
        const double restingY = part->y();
        part->setY(viewHeight());
        tween(*part, {.y = restingY}, {TweenConstants::NORMAL});
    }
}

Tween EditorPanel::slideOut() {
    setControlsVisible(false);
    return tween(*buttonBar_, {.y = viewHeight()}, {TweenConstants::NORMAL});
}

}
