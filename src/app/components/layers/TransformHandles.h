#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"

namespace brimlux::inline lib {
class LabelButton;
}

namespace brimlux::app {

/// The handles around a `TransformBox`, which fade when they are left alone. Faded handles still take
/// touches.
class TransformHandles final : public SizableView {
public:
    TransformHandles();

    /// The side of a handle.
    [[nodiscard]] int buttonSize() const { return buttonSize_; }

    [[nodiscard]] LabelButton& resizeButton() const { return *resizeButton_; }
    [[nodiscard]] LabelButton& rotateButton() const { return *rotateButton_; }
    [[nodiscard]] LabelButton& flipButton() const { return *flipButton_; }
    /// Hidden: an editor has a single layer, which "Discard" removes.
    [[nodiscard]] LabelButton& deleteButton() const { return *deleteButton_; }
    void hideFlipButton();
    /// The bar behind the handles under the box. It reaches `barOverlap` into the box, over its lower edge.
    [[nodiscard]] Node& bottomBar() const { return *buttonsBgBottom_; }
    [[nodiscard]] static double barOverlap();
    /// How far the handles and their bar reach below the box.
    [[nodiscard]] double reachBelow() const;

    [[nodiscard]] bool isFullyShown() const { return alpha() == 1; }
    /// Fades the handles in, to stay until one of the other two is called.
    void fadeIn();
    void fadeOut();
    void fadeOutLater();

    /// The view's size is the box's; the handles lie outside it.
    void updateLayout() override;

protected:
    void build() override;

private:
    Ref<LabelButton> addHandle(const QString& name, Ref<Node> icon);
    void fadeTo(double alpha);

    int buttonSize_;
    Ref<Node> buttonsBgBottom_;
    Ref<Node> buttonsBgTop_;
    Ref<LabelButton> resizeButton_;
    Ref<LabelButton> rotateButton_;
    Ref<LabelButton> deleteButton_;
    Ref<LabelButton> flipButton_;
    ScopedConnection hideTimer_;
    ScopedTween alphaTween_;
};

}
