/*
 * Stacks the picture, one menu and the bottom bar, and moves the menus and the bar in and out by
 * tweens. A tap on a tab reaches setCurrentMenu(), which slides the old menu off, fetches or
 * creates the new one and refits the picture. A secondary menu takes the place of the tool menu,
 * which is remembered as hidden until back() shows it again. Positions and heights all derive from
 * barTop(), so the bar has to be sized before anything else is laid out.
 */
#include "app/views/EditView.h"

#include "app/menus/EditMenu.h"
#include "app/menus/MenuFactory.h"
#include "app/menus/tiles/TileMenu.h"
#include "app/views/ImageView.h"
#include "app/views/MainViewBase.h"
#include "lib/data/TweenConstants.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

struct Proportions {
    /// The greatest share of the screen's height that the bar takes.
    double bar;
    /// How many strips of tools would fill the height above the bar.
    double stripsInPortrait;
    double stripsInLandscape;
};

Proportions proportions() {
    return DeviceUtils::isTablet() ? Proportions{0.15, 5.5, 3.5} : Proportions{0.18, 4.5, 2.6};
}

// The bar lets the menu go first.
constexpr Duration BAR_EXIT_DELAY = 200ms;

}

void EditView::build() {
    imageView_ = add<ImageView>();
    editMenu_ = add<EditMenu>();
    editMenu_->changed.connect(*this, [this](const ChangeEvent<QString>& change) {
        MainViewBase::click();
        setCurrentMenu(change.newValue);
    });
}

void EditView::updateLayout() {
    // The bar is one finger unit high unless that exceeds its share of the screen. On a phone with
    // a finger unit of 100, a view 500 high gives 90, and one 1000 high gives 100.
    const int barHeight = std::min<int>(DeviceUtils::hitSize(), viewHeight() * proportions().bar);
    // A slide still running would move the bar away again from the position set below.
    barSlide_.pause();
    editMenu_->setSize(viewWidth(), barHeight);
    editMenu_->setY(isFullscreen_ ? viewHeight() : barTop());

    for (const Ref<TileMenu>& menu : {currentMenu_, secondaryMenu_}) {
        if (!menu)
            continue;
        // A running slide aims at a position worked out from the old size, so it must end before
        // the new one is set.
        Tween::endAll(*menu);
        menu->setSize(viewWidth(), calculateMenuHeight(*menu));
        // A menu that is hidden, or covered by a secondary one, waits below the bottom edge.
        menu->setY(menu.get() == shownMenu() ? restingY(*menu) : viewHeight());
    }
    // The picture comes last because pictureHeight() subtracts the new height of the strip.
    imageView_->setSize(viewWidth(), pictureHeight());
}

void EditView::setCurrentMenu(const QString& type) {
    // Both menus must be sent off before currentMenu_ is replaced, since hideCurrentMenu() slides
    // whatever that member holds.
    hideCurrentMenu();
    hideSecondaryMenu();
    currentMenu_ = menuFor(type);

    const bool isFullHeight = currentMenu_ && currentMenu_->isFullHeight();
    MainViewBase::instance().hideTopButtons(isFullHeight);
    if (currentMenu_) {
        // A picture must be set by now, because the bitmap is dereferenced; EditViewMediator
        // disables the tools while there is none.
        currentMenu_->createThumbs(*imageView_->currentBitmap());
        currentMenu_->setSize(viewWidth(), calculateMenuHeight(*currentMenu_));
        currentMenu_->setY(barTop());
        const Duration duration = isFullHeight ? TweenConstants::NORMAL : TweenConstants::LONG;
        showCurrentMenu(duration);
        // This replaces the shorter wait that hideCurrentMenu() may have just started, so input
        // stays off for the whole entrance.
        suspendInput(duration);
    }
    imageView_->scaleView(viewWidth(), pictureHeight());
}

Ref<TileMenu> EditView::menuFor(const QString& type) {
    if (const auto kept = keptMenus_.find(type); kept != keptMenus_.end())
        return kept->second;
    Ref<TileMenu> menu = createToolMenu(type);
    if (menu) {
        menu->closeClicked.connect(*this, &EditView::closeEditMenu);
        // Other menus are created anew each time their category is chosen.
        if (menu->isReusable())
            keptMenus_[type] = menu;
    }
    return menu;
}

void EditView::closeEditMenu() {
    setCurrentMenu();
    editMenu_->deselectButton();
}

void EditView::hideCurrentMenu() {
    // The order of the tests matters: without a menu the flag stays as it is, and a menu already
    // hidden doesn't start a second slide.
    if (!currentMenu_ || std::exchange(isCurrentMenuHidden_, true))
        return;
    slideAway(*currentMenu_);
    suspendInput(TweenConstants::SHORT);
}

void EditView::showCurrentMenu(Duration duration) {
    if (!currentMenu_ || isFullscreen_)
        return;
    isCurrentMenuHidden_ = false;
    // The menu is taken out before the bar's index is read, since its removal shifts the bar. With
    // the menu at 1 and the bar at 2, the bar drops to 1 and the menu goes in at 1, just beneath
    // it.
    currentMenu_->removeFromParent();
    addChildAt(currentMenu_, childIndex(*editMenu_));
    slideUp(*currentMenu_, duration);
}

void EditView::showSecondaryMenu(const QString& type) {
    if (type.isEmpty())
        return;
    hideSecondaryMenu();
    hideCurrentMenu();
    secondaryMenu_ = createSecondaryMenu(type);
    if (!secondaryMenu_)
        return;
    secondaryMenu_->setSize(viewWidth(), calculateMenuHeight(*secondaryMenu_));
    secondaryMenu_->setY(viewHeight());
    addChildAt(secondaryMenu_, childIndex(*editMenu_));
    // It first comes to rest on the bar; coming back after an edit, it tucks under the bar as a strip does.
    slideUp(*secondaryMenu_, TweenConstants::NORMAL, barTop() - secondaryMenu_->viewHeight());
}

void EditView::hideSecondaryMenu() {
    if (const Ref<TileMenu> menu = std::exchange(secondaryMenu_, nullptr))
        slideAway(*menu);
}

bool EditView::back() {
    if (!secondaryMenu_)
        return false;
    hideSecondaryMenu();
    showCurrentMenu(TweenConstants::NORMAL);
    return true;
}

void EditView::setFullscreen(bool isFullscreen) {
    // The flag is set before any slide starts: showCurrentMenu() does nothing while it is on, and
    // shownMenu() reads it.
    isFullscreen_ = isFullscreen;
    editMenu_->setPointerEnabled(!isFullscreen);
    if (isFullscreen) {
        barSlide_ = tween(*editMenu_, {.y = viewHeight()},
                          {.duration = TweenConstants::NORMAL, .delay = BAR_EXIT_DELAY});
        secondaryMenu_ ? slideAway(*secondaryMenu_) : hideCurrentMenu();
    } else {
        barSlide_ = tween(*editMenu_, {.y = barTop()}, {TweenConstants::NORMAL});
        secondaryMenu_ ? slideUp(*secondaryMenu_, TweenConstants::NORMAL)
                       : showCurrentMenu(TweenConstants::NORMAL);
        imageView_->scaleView(viewWidth(), pictureHeight());
    }
}

void EditView::setMarginTop(int margin) {
    marginTop_ = margin;
    tween(*imageView_, {.y = margin}, {TweenConstants::NORMAL});
}

void EditView::slideUp(TileMenu& menu, Duration duration, std::optional<int> y) {
    menu.setPointerEnabled(true);
    tween(menu, {.y = y.value_or(restingY(menu))}, {duration});
}

// Whether the menu leaves is decided at the end of the slide, since it may be wanted again by then.
void EditView::slideAway(TileMenu& menu) {
    menu.setPointerEnabled(false);
    tween(menu, {.y = viewHeight()}, {TweenConstants::SHORT, TweenConstants::EASE_IN})
        .onComplete(*this, [this, &menu] {
            // A secondary menu that leaves for full screen is still held in secondaryMenu_, so it
            // stays a child and setFullscreen(false) can simply slide it up. The tool menu is
            // removed here, and showCurrentMenu() adds it again.
            if (&menu != shownMenu() && &menu != secondaryMenu_.get())
                menu.removeFromParent();
        });
}

TileMenu* EditView::shownMenu() const {
    if (isFullscreen_)
        return nullptr;
    if (secondaryMenu_)
        return secondaryMenu_.get();
    return isCurrentMenuHidden_ ? nullptr : currentMenu_.get();
}

// Input comes back by the clock rather than with the end of a slide, which another slide may replace.
void EditView::suspendInput(Duration duration) {
    setPointerEnabled(false);
    // Assigning the connection drops the earlier timer, so the latest call decides when input
    // returns.
    inputReturn_ = after(duration, *this, [this] { setPointerEnabled(true); });
}

int EditView::barTop() const {
    return viewHeight() - editMenu_->viewHeight();
}

int EditView::calculateMenuHeight(const TileMenu& menu) const {
    if (menu.isFullHeight())
        return barTop();
    // On a phone in portrait, a bar top at 900 gives strips of 900 / 4.5 = 200.
    return barTop() / (isPortrait() ? proportions().stripsInPortrait : proportions().stripsInLandscape);
}

// A strip tucks its bottom line under the bar's top line.
int EditView::restingY(const TileMenu& menu) const {
    // With the bar top at 880, a strip 120 high rests at 880 - 120 + 1 = 761.
    return menu.isFullHeight() ? 0 : barTop() - menu.viewHeight() + 1;
}

int EditView::pictureHeight() const {
    // A full-height menu covers the picture instead of shrinking it. A strip counts even while it
    // is slid away, so the picture keeps its size under a secondary menu.
    const bool hasStrip = currentMenu_ && !currentMenu_->isFullHeight();
    // A negative margin adds height: a bar top at 880, a margin of -60 and a strip of 160 leave
    // 880 + 60 - 160 = 780.
    return barTop() - marginTop_ - (hasStrip ? currentMenu_->viewHeight() : 0);
}

}
