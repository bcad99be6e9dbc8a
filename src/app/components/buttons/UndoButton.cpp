/*
 * Runs fades around one idle timer: `show()` fades in and starts it, pointer moves restart it, and
 * when it runs out `hide()` fades the button away and detaches it.
 */
#include "app/components/buttons/UndoButton.h"

#include "assets/Bitmaps.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/view/Placement.h"
#include "platform/core/Timer.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr double FACE_OPACITY = 0.9;
// Shares of the button's height.
constexpr double ICON_HEIGHT = 0.8;
constexpr double MARGIN = 0.1;

}

void UndoButton::createChildren() {
    LabelButton::createChildren();
    setIcon(make<BitmapNode>(assets::Bitmaps::undoIcon.load()));
    ColorTheme::colorSprite(*icon());
    setBold(true);
    setFontSize(DeviceUtils::fontSize());
    setBorderSize(1);
    bg().setAlpha(FACE_OPACITY);
    setAlpha(0);
    on(PointerEvent::MOVE, *this, &UndoButton::restartIdleTime);
}

// The icon is scaled and placed first, since the label's room begins at its right edge. At a
// height of 50 the margin is 5 and the icon 40 high.
void UndoButton::layOutContent() {
    const double margin = viewHeight() * MARGIN;
    icon()->scaleToHeight(viewHeight() * ICON_HEIGHT);
    alignLeftIn(*icon(), viewRect().adjusted(margin, 0, 0, 0));
    placeLabel(icon()->x() + icon()->width(), viewWidth() - margin);
}

void UndoButton::show() {
    setPointerEnabled(true);
    fade_ = tween(*this, {.alpha = 1}, {TweenConstants::SHORT});
    restartIdleTime();
}

void UndoButton::hide() {
    // Comes first, so that a pointer move during the fade does not start the idle time again.
    setPointerEnabled(false);
    idleLimit_.disconnect();
    fade_ = tween(*this, {.alpha = 0}, {TweenConstants::SHORT}).onComplete(*this, &Node::removeFromParent);
}

void UndoButton::setPaused(bool isPaused) {
    isPaused_ = isPaused;
    restartIdleTime();
}

void UndoButton::restartIdleTime() {
    // While paused, an empty connection replaces the timer, so pointer moves start nothing either.
    idleLimit_ = isPaused_ ? Connection() : after(IDLE_TIME, *this, &UndoButton::hide);
}

}
