/*
 * Lays out the background, the stack of screens and the top bar, and moves between screens. A
 * running slide is finished before a screen is pushed or popped. The edit screen is remembered in
 * editView_, and back and setFullScreen compare the screen on show with it to treat it
 * differently. The layout hangs on the bar height: the stack begins where the bar ends, and
 * full-screen mode moves the edit screen up by that height.
 */
#include "app/MainView.h"

#include "app/menus/EditMenu.h"
#include "app/menus/TopMenu.h"
#include "app/views/EditView.h"
#include "app/views/SaveView.h"
#include "app/views/TarnwheelPrompt.h"
#include "app/views/facebook/FacebookBrowser.h"
#include "lib/components/ViewStack.h"
#include "lib/data/TweenConstants.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/view/BackgroundView.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// The most of the view's height that the top bar may take.
constexpr double TABLET_BAR_SHARE = 0.09;
constexpr double PHONE_BAR_SHARE = 0.11;
constexpr double COARSE_SCREEN_BAR_FACTOR = 1.151;
constexpr double PORTRAIT_BAR_FACTOR = 0.65;
// Far enough to take along the compare button, which hangs below the bar.
constexpr double HIDDEN_BAR_HEIGHTS = 3;

}

void MainView::build() {
    const Stage& stage = Stage::current();
    DialogManager::init(*this);
    // Must come before the first layout, because fittingBarHeight asks DeviceUtils for the hit
    // size and the kind of device.
    DeviceUtils::init(stage);
    MainViewBase::build();
    setSize(stage.stageWidth(), stage.stageHeight());
}

void MainView::createChildren() {
    backgroundView_ = add<BackgroundView>();
    viewStack_ = add<ViewStack>();
    topMenu_ = add<TopMenu>();
}

Ref<SizableView> MainView::currentView() const {
    return viewStack_->currentView();
}

// The stack ignores changes during a slide, but the model does not: ending the slide keeps them in step.
void MainView::show(ViewTypes viewType) {
    viewStack_->finishTransition();
    if (viewType == ViewTypes::Edit) {
        editView_ = make<EditView>();
        viewStack_->push(editView_, false);
    } else {
        viewStack_->push(make<SaveView>());
    }
}

void MainView::back() {
    setLoading(false);
    if (currentView() == editView_) {
        editView_->back();
        return;
    }
    viewStack_->finishTransition();
    viewStack_->pop();
}

FacebookBrowser& MainView::showFacebookBrowser() {
    // A browser can still be alive after it has left the stage, so the weak reference alone does
    // not show that it is open.
    if (const auto open = facebookBrowser_.lock(); open && open->isOnStage())
        return *open;
    const auto browser = make<FacebookBrowser>();
    facebookBrowser_ = browser;
    addOverlay(browser);
    return *browser;
}

void MainView::showFeaturedAd() {
    const auto promotion = make<TarnwheelPrompt>();
    promotion->downloadClicked.connect(*this, [this] { downloadCorvandelClicked.emit(); });
    addOverlay(promotion);
    promotion->transitionIn();
}

void MainView::setFullScreen(bool isFullScreen) {
    // An undo while the bar is still in sight would change the picture under the editor.
    topMenu_->setPointerEnabled(!isFullScreen);
    // With a bar 60 high, the bar slides to -180 and the edit screen gets a top margin of -60,
    // which lets it take the strip that the bar occupied.
    const double y = isFullScreen ? -HIDDEN_BAR_HEIGHTS * topBarHeight() : 0;
    barSlide_ = tween(*topMenu_, {.y = y}, {TweenConstants::NORMAL});
    if (currentView() == editView_)
        editView_->setMarginTop(isFullScreen ? -static_cast<int>(topBarHeight()) : 0);
}

double MainView::topBarHeight() const {
    return topMenu_->viewHeight();
}

void MainView::hideTopButtons(bool areHidden) {
    topMenu_->setMakingWay(areHidden);
}

void MainView::closeMenus() {
    editView_->closeEditMenu();
}

void MainView::updateLayout() {
    const int barHeight = fittingBarHeight();
    backgroundView_->setSize(viewWidth(), viewHeight());
    topMenu_->setSize(viewWidth(), barHeight);
    viewStack_->setGeometry(0, barHeight, viewWidth(), viewHeight() - barHeight);
    MainViewBase::updateLayout();
    DialogManager::setSize(viewWidth(), viewHeight());
}

// The bar is as high as a finger needs, up to a share of the view, and each step rounds down. On a
// phone with a view height of 800 and a hit size of 70, the share allows 88, so 70 stands; a
// screen scale below 1 makes it 80, and portrait then makes it 52. The factors come after the cap,
// so a coarse screen in landscape can exceed it.
int MainView::fittingBarHeight() const {
    const double share = DeviceUtils::isTablet() ? TABLET_BAR_SHARE : PHONE_BAR_SHARE;
    int height = std::min(DeviceUtils::hitSize(), static_cast<int>(share * viewHeight()));
    if (!DeviceUtils::isTablet() && DeviceUtils::screenScale() < 1)
        height = static_cast<int>(height * COARSE_SCREEN_BAR_FACTOR);
    return isPortrait() ? static_cast<int>(height * PORTRAIT_BAR_FACTOR) : height;
}

}
