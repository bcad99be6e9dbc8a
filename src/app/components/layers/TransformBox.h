#pragma once

#include "lib/view/SizableView.h"
#include "platform/display/BitmapNode.h"
#include "platform/input/DragScrollListener.h"
#include "platform/input/InputEvents.h"

namespace brimlux::inline lib {
class BorderBox;
}

namespace brimlux::app {

class TransformHandles;

/// The frame of one layer on the picture. A drag moves it, and its handles resize, turn and mirror what it
/// shows. The box itself and its handles stay upright.
class TransformBox : public SizableView {
public:
    /// The image starts at its own origin, and is stretched to fill the box.
    explicit TransformBox(Ref<Node> image);

    [[nodiscard]] Node& image() const { return *image_; }
    /// In the image's own units, whatever the size of the box.
    [[nodiscard]] QSizeF imageSize() const { return imageSize_; }

    void setImageAlpha(double alpha) { image_->setAlpha(alpha); }
    /// Makes resizing keep the image's proportions.
    void setLockRatio(bool isLocked) { lockRatio_ = isLocked; }

    [[nodiscard]] TransformHandles& uiContainer() const { return *uiContainer_; }
    /// Leaves only what belongs in the picture, for good.
    virtual void hideControls();

    /// Overrides call their base's first.
    void updateLayout() override;

    /// Sent after every step of a move, a resize or a turn.
    Signal<> changed;

protected:
    void build() override;

    /// Holds the image, and turns and mirrors about its origin, which is the centre of the box.
    [[nodiscard]] Container& imageContainer() const { return *imageContainer_; }
    /// The outline that shows while a finger is down.
    [[nodiscard]] BorderBox& borderDown() const { return *borderDown_; }
    /// Shows the handles for a while, as a touch does.
    void showHandles();
    [[nodiscard]] bool isDragged() const { return drag_->dragStarted(); }

    /// Overrides call their base's.
    virtual void onScroll(const DragStep& step);
    virtual void onMouseUp();

private:
    void onMouseDown();
    void onZoom(const GestureEvent& step);
    [[nodiscard]] bool isPressed(const Node& handle) const { return drag_->pressTarget().get() == &handle; }
    /// Returns whether the step was taken.
    bool resizeBy(QPointF travel);
    void turnBy(const DragStep& step);

    Ref<Node> image_;
    QSizeF imageSize_;
    bool lockRatio_ = false;
    bool hideOnUp_ = false;
    bool isPinched_ = false;
    QPointF positionAtPress_;
    /// The size with the fractions that a slow drag gathers.
    QSizeF draggedSize_;

    Ref<BitmapNode> bg_;
    Ref<Container> imageContainer_;
    Ref<BorderBox> borderDown_;
    Ref<TransformHandles> uiContainer_;
    Ref<DragScrollListener> drag_;
};

}
