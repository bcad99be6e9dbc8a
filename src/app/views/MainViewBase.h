#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Duration.h"

namespace brimlux::app {

/// What menus, editors and commands need of the main view, without their knowing what it is made of.
/// Whatever is added to it, such as a banner or a preview, lies over everything shown so far.
class MainViewBase : public SizableView {
public:
    /// The longest that the busy state lasts.
    static constexpr Duration MAX_LOAD_TIME = 30s;

    /// The run's main view, which must exist.
    [[nodiscard]] static MainViewBase& instance();

    /// Plays the tap ripple at the pointer. Does nothing while there is no main view.
    static void click();

    /// While busy, a spinner on a dimming cover takes every touch.
    [[nodiscard]] bool isLoading() const { return busyCover_ != nullptr; }
    void setLoading(bool isLoading);

    /// Puts a view on top and keeps it at the main view's size for as long as it stays there.
    void addOverlay(const Ref<SizableView>& overlay);

    /// Slides the top bar away for an edit, or back.
    virtual void setFullScreen(bool isFullScreen) = 0;
    [[nodiscard]] virtual double topBarHeight() const = 0;
    /// The compare and close buttons make way for menus that fill the screen.
    virtual void hideTopButtons(bool areHidden) = 0;
    /// Closes the tool menu and deselects its tab.
    virtual void closeMenus() = 0;

    void updateLayout() override;

protected:
    /// Makes this the run's main view, then calls `createChildren`.
    void build() override;
    /// Adds the parts that lie beneath the ripples.
    virtual void createChildren() = 0;

private:
    Ref<Container> ripples_;
    Ref<SizableView> busyCover_;
    std::vector<WeakRef<SizableView>> overlays_;
    ScopedConnection busyLimit_;
};

}
