/*
 * Keeps the screens in a vector whose last entry is the one on show, and moves them with two
 * tweens, one for the screen that leaves and one for the screen that comes. The vector changes at
 * once, while the leaving screen stays a child until its slide ends. A running tween blocks `pop`
 * and any push with a transition; a push without one ends it first.
 */
#include "lib/components/ViewStack.h"

#include "platform/core/Trace.h"
#include "platform/display/NodeTween.h"

namespace brimlux::inline lib {
namespace {

// Lets the first, costly frame of a new screen pass before anything moves.
constexpr Duration PUSH_DELAY = 35ms;

}

void ViewStack::push(const Ref<SizableView>& view, bool doTransition) {
    const Ref<SizableView> covered = currentView();
    if (doTransition && (inTransition() || view == covered)) {
        TRACE << "[Viewstack] Ignore Push inTransition " << inTransition()
              << " sameView: " << (view == covered);
        return;
    }
    finishTransition();
    if (doTransition)
        setState(TRANSITION_STARTED);

    if (covered && doTransition)
        slideOut(*covered, -offstage(), PUSH_DELAY);
    else if (covered)
        removeChild(*covered);

    // Takes out every earlier entry of the view: pushing A on A, B, C gives B, C, A.
    if (!options_.allowDuplicateInstances)
        std::erase(views_, view);
    views_.push_back(view);
    // Before the view is on the display, so before anyone who waits for that has given it what it shows.
    if (doTransition)
        view->transitionIn();
    showCurrent();
    if (doTransition) {
        // Must follow `showCurrent`, which puts the view at 0, 0 and would undo the starting place
        // set here.
        slideIn(*view, offstage(), PUSH_DELAY);
        slideIn_.onComplete(*this, [this] { setState(TRANSITION_COMPLETE); });
    }
    changed.emit();
}

Ref<SizableView> ViewStack::pop(bool doTransition) {
    if (inTransition() || views_.empty())
        return nullptr;
    Ref<SizableView> removed = currentView();
    views_.pop_back();
    const Ref<SizableView> uncovered = currentView();

    // A view that is in the stack twice stays on show, so it does not slide.
    const bool slides = doTransition && removed != uncovered;
    if (slides)
        setState(TRANSITION_STARTED);
    // Removal comes before `showCurrent` below, so a view that is also the next entry is added
    // again and stays on show.
    if (slides)
        slideOut(*removed, offstage(), {});
    else
        removeChild(*removed);

    if (uncovered) {
        showCurrent();
        uncovered->transitionIn();
        if (slides)
            slideIn(*uncovered, -offstage(), {});
    }
    changed.emit();
    return removed;
}

void ViewStack::finishTransition() {
    slideOut_.end();
    slideIn_.end();
}

void ViewStack::updateLayout() {
    // Only the top view is resized. One further down gets the current size from `showCurrent` when
    // it is uncovered.
    if (const Ref<SizableView> view = currentView())
        view->setSize(viewWidth(), viewHeight());
}

Ref<SizableView> ViewStack::viewFromTop(std::size_t depth) const {
    // The test comes first because the subtraction is unsigned and would wrap for a depth beyond
    // the stack. Of three views, depth 1 is index 1.
    return depth < views_.size() ? views_[views_.size() - 1 - depth] : nullptr;
}

QPointF ViewStack::offstage() const {
    return options_.transitionType == Qt::Horizontal ? QPointF(viewWidth(), 0) : QPointF(0, viewHeight());
}

void ViewStack::slideOut(SizableView& view, QPointF to, Duration delay) {
    setPointerEnabled(false);
    slideOut_ =
        tween(view, {.x = to.x(), .y = to.y()}, {options_.tweenDuration, options_.transitionEase, delay});
    // The weak reference lets the view be destroyed during its slide; there is then nothing left
    // to remove, but the pointer is still enabled and the states still sent.
    slideOut_.onComplete(*this, [this, leaving = WeakRef<Node>(refTo(view))] {
        setPointerEnabled(true);
        if (const Ref<Node> gone = leaving.lock())
            removeChild(*gone);
        setState(HIDE_COMPLETE);
        setState(TRANSITION_COMPLETE);
    });
    view.transitionOut();
}

void ViewStack::slideIn(SizableView& view, QPointF from, Duration delay) {
    // Set at once, not by the tween, so that the view waits out of sight during the delay.
    view.setPosition(from);
    slideIn_ = tween(view, {.x = 0, .y = 0}, {options_.tweenDuration, options_.transitionEase, delay});
}

void ViewStack::setState(const QString& state) {
    if (std::exchange(state_, state) != state)
        stateChanged.emit(state);
}

void ViewStack::showCurrent() {
    const Ref<SizableView> view = currentView();
    view->setGeometry(0, 0, viewWidth(), viewHeight());
    addChild(view);
}

}
