/*
 * Makes one view reachable as the run's main view and stacks tap ripples, a busy cover and
 * overlays on it. Both the run's state and the overlay list hold weak references, so neither keeps
 * a view alive. The busy cover is itself an overlay, and thus follows the view's size.
 */
#include "app/views/MainViewBase.h"

#include "app/components/BusyCover.h"
#include "lib/display/ClickAnimation.h"
#include "lib/display/SpriteSheetClip.h"
#include "platform/core/Timer.h"

#include <cassert>

namespace brimlux::app {
namespace {

struct CurrentMainView {
    WeakRef<MainViewBase> view;
};

Ref<MainViewBase> currentMainView() {
    return runState<CurrentMainView>().view.lock();
}

}

MainViewBase& MainViewBase::instance() {
    const Ref<MainViewBase> view = currentMainView();
    assert(view && "there is no main view");
    return *view;
}

void MainViewBase::click() {
    const Ref<MainViewBase> view = currentMainView();
    if (!view)
        return;
    ClickAnimation& ripple = *view->ripples_->add<ClickAnimation>(true);
    ripple.setPosition(view->pointerPosition());
    everyFrame(ripple, [&ripple] {
        ripple.spriteSheet().step();
        if (!ripple.spriteSheet().isPlaying())
            ripple.removeFromParent();
    });
}

void MainViewBase::build() {
    SizableView::build();
    // Set before createChildren, so that the children can already reach the main view while they
    // are built.
    runState<CurrentMainView>().view = refTo(*this);
    createChildren();
    ripples_ = add<Container>();
    // The ripples lie over the children and must not catch their touches.
    ripples_->setPointerEnabled(false);
}

void MainViewBase::setLoading(bool isLoading) {
    if (!isLoading) {
        busyLimit_.disconnect();
        // The member is emptied before the cover goes, so isLoading is already false while it is
        // being removed.
        if (const auto cover = std::exchange(busyCover_, nullptr))
            cover->removeFromParent();
        return;
    }
    // Each further call with true starts the limit afresh but keeps the cover that is already up.
    busyLimit_ = after(MAX_LOAD_TIME, *this, [this] { setLoading(false); });
    if (!busyCover_) {
        busyCover_ = make<BusyCover>();
        addOverlay(busyCover_);
    }
}

void MainViewBase::addOverlay(const Ref<SizableView>& overlay) {
    // Drops dead entries, and lists an overlay that is added again only once.
    std::erase_if(overlays_, [&](const auto& each) { return each.expired() || each.lock() == overlay; });
    overlays_.emplace_back(overlay);
    overlay->setSize(viewWidth(), viewHeight());
    addChild(overlay);
}

void MainViewBase::updateLayout() {
    // Walks a copy, because resizing an overlay may run code that changes the list.
    for (const auto snapshot = overlays_; const auto& each : snapshot) {
        if (const auto overlay = each.lock(); overlay && overlay->parent() == this)
            overlay->setSize(viewWidth(), viewHeight());
    }
}

}
