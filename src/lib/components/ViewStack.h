#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"

namespace brimlux::inline lib {

/// A stack of screens, of which the top one shows. A new one slides in over the last.
class ViewStack : public SizableView {
public:
    struct Options {
        Qt::Orientation transitionType = Qt::Horizontal;
        Duration tweenDuration = 400ms;
        Easing transitionEase = easing::quadOut;
        /// When false, pushing a view takes it from where it was in the stack.
        bool allowDuplicateInstances = true;
    };

    /// Where a transition stands; each change of it is announced by `stateChanged`.
    static inline const QString TRANSITION_COMPLETE = "transitionComplete";
    static inline const QString TRANSITION_STARTED = "transitionStarted";
    static inline const QString HIDE_COMPLETE = "hideComplete";

    ViewStack() = default;
    explicit ViewStack(Options options) : options_(options) {}

    /// A push with a transition is ignored during another transition, and when the view is on top already.
    /// Otherwise the view's `transitionIn` runs before the view is on the display.
    void push(const Ref<SizableView>& view, bool doTransition = true);
    /// Returns the view taken off; null, with nothing changed, during a transition or when there is none.
    Ref<SizableView> pop(bool doTransition = true);

    /// Null when there is none.
    [[nodiscard]] Ref<SizableView> currentView() const { return viewFromTop(0); }
    [[nodiscard]] Ref<SizableView> previousView() const { return viewFromTop(1); }

    [[nodiscard]] bool inTransition() const { return slideIn_.isRunning() || slideOut_.isRunning(); }
    [[nodiscard]] const QString& state() const { return state_; }
    /// Jumps to the end of a running transition, so that the next push or pop goes through.
    void finishTransition();

    [[nodiscard]] double width() const override { return viewWidth(); }
    [[nodiscard]] double height() const override { return viewHeight(); }
    void updateLayout() override;

    /// Sent after every push and pop.
    Signal<> changed;
    Signal<const QString&> stateChanged;

private:
    [[nodiscard]] Ref<SizableView> viewFromTop(std::size_t depth) const;
    /// Where a screen waits before it is pushed.
    [[nodiscard]] QPointF offstage() const;
    void slideOut(SizableView& view, QPointF to, Duration delay);
    void slideIn(SizableView& view, QPointF from, Duration delay);
    void showCurrent();
    void setState(const QString& state);

    Options options_;
    std::vector<Ref<SizableView>> views_;
    Tween slideIn_;
    Tween slideOut_;
    QString state_ = TRANSITION_COMPLETE;
};

}
