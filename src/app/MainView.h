#pragma once

#include "app/data/ViewTypes.h"
#include "app/views/MainViewBase.h"
#include "platform/core/Tween.h"

namespace brimlux::inline lib {
class ViewStack;
}

namespace brimlux::app {

class EditView;
class FacebookBrowser;
class TopMenu;

/// The root of everything shown: the background, the stack of screens and the top bar over them.
class MainView final : public MainViewBase {
public:
    [[nodiscard]] static MainView& instance() { return static_cast<MainView&>(MainViewBase::instance()); }

    [[nodiscard]] TopMenu& topMenu() const { return *topMenu_; }
    /// Exists from start-up on.
    [[nodiscard]] EditView& editView() const { return *editView_; }
    /// The screen on show, or sliding in.
    [[nodiscard]] Ref<SizableView> currentView() const;

    /// Builds the screen and puts it on the stack.
    void show(ViewTypes viewType);
    /// Ends the busy state, then leaves the top screen; the edit screen only closes its second-level menu.
    void back();
    /// Lays the house promotion over everything.
    void showFeaturedAd();

    /// The browser that is open, or else a new one over everything.
    FacebookBrowser& showFacebookBrowser();

    void setFullScreen(bool isFullScreen) override;
    [[nodiscard]] double topBarHeight() const override;
    void hideTopButtons(bool areHidden) override;
    void closeMenus() override;

    void updateLayout() override;

    Signal<> downloadCorvandelClicked;

private:
    void build() override;
    void createChildren() override;
    [[nodiscard]] int fittingBarHeight() const;

    Ref<SizableView> backgroundView_;
    Ref<ViewStack> viewStack_;
    Ref<TopMenu> topMenu_;
    Ref<EditView> editView_;
    WeakRef<FacebookBrowser> facebookBrowser_;
    ScopedTween barSlide_;
};

}
