#include "app/components/layers/TransformBox.h"

#include "app/components/layers/TransformBoxEvent.h"
#include "app/components/layers/TransformHandles.h"
#include "lib/components/buttons/LabelButton.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/core/Trace.h"

namespace brimlux::app {
namespace {

constexpr double DRAG_THRESHOLD = 3;
constexpr int OUTLINE_WIDTH = 5;
constexpr double DEGREES_PER_PIXEL = 0.25;
// With the ratio locked, a diagonal step of this length would double the box.
constexpr double DOUBLING_TRAVEL = 200;
// That growth compounds, and one long drag would leave the range in which anything can be drawn.
constexpr double MAX_SIDE = 16000;

}

TransformBox::TransformBox(Ref<Node> image) : image_(std::move(image)), imageSize_(image_->bounds().size()) {}

void TransformBox::build() {
    SizableView::build();
    bg_ = add<BitmapNode>(SharedBitmaps::clear());
    imageContainer_ = add<Container>();
    imageContainer_->addChild(image_);
    borderDown_ = add<BorderBox>(OUTLINE_WIDTH);
    borderDown_->setVisible(false);
    borderDown_->setPointerEnabled(false);

    uiContainer_ = add<TransformHandles>();
    uiContainer_->flipButton().clicked.connect(
        *this, [this] { imageContainer_->setScaleX(-imageContainer_->scaleX()); });
    uiContainer_->deleteButton().clicked.connect(
        *this, [this] { dispatch(TransformBoxEvent{TransformBoxEvent::DELETE}); });

    drag_ = make<DragScrollListener>(*this, DRAG_THRESHOLD);
    drag_->scrollPress.connect(*this, &TransformBox::onMouseDown);
    drag_->scrollMove.connect(*this, &TransformBox::onScroll);
    drag_->scrollRelease.connect(*this, &TransformBox::onMouseUp);
    on(GestureEvent::ZOOM, *this, &TransformBox::onZoom);
}

void TransformBox::updateLayout() {
    const QPointF centre = viewRect().center();
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    image_->setGeometry(-centre.x(), -centre.y(), viewWidth(), viewHeight());
    imageContainer_->setPosition(centre);
    imageContainer_->setRotation(std::trunc(imageContainer_->rotation()));
    borderDown_->setSize(viewWidth(), viewHeight());
    uiContainer_->setSize(viewWidth(), viewHeight());
}

void TransformBox::hideControls() {
    uiContainer_->removeFromParent();
    borderDown_->removeFromParent();
}

void TransformBox::showHandles() {
    uiContainer_->fadeIn();
    uiContainer_->fadeOutLater();
}

void TransformBox::onMouseDown() {
    hideOnUp_ = uiContainer_->isFullyShown() && !isPressed(uiContainer_->flipButton());
    isPinched_ = false;
    positionAtPress_ = position();
    draggedSize_ = viewRect().size();
    uiContainer_->fadeIn();
    borderDown_->setVisible(true);
}

// A finger on the box that turns out to be half of a pinch is there to zoom the picture, not to move the
// layer.
void TransformBox::onZoom(const GestureEvent& step) {
    if (step.touchCount > 1 && !std::exchange(isPinched_, true))
        setPosition(positionAtPress_);
}

void TransformBox::onScroll(const DragStep& step) {
    hideOnUp_ = false;
    uiContainer_->setVisible(false);
    if (isPinched_)
        return;

    // In the box's units, so that it stays under the finger however the picture is zoomed.
    const QPointF travel = fromStage({}) - fromStage({step.deltaX, step.deltaY});
    if (isPressed(uiContainer_->rotateButton()))
        turnBy(step);
    else if (!isPressed(uiContainer_->resizeButton()))
        setPosition(position() + travel);
    else if (!resizeBy(travel))
        return;
    changed.emit();
}

bool TransformBox::resizeBy(QPointF travel) {
    const QSizeF smallest(2 * uiContainer_->buttonSize(), uiContainer_->buttonSize());
    if (lockRatio_) {
        const double factor = 1 + (travel.x() + travel.y()) / 2 / DOUBLING_TRAVEL;
        TRACE << factor;
        const QSizeF size = imageSize_ * (draggedSize_.width() * factor / imageSize_.width());
        // A panorama may start out lower than the limit, and must still be able to grow.
        const bool isTooSmall = factor < 1 && size.expandedTo(smallest) != size;
        if (isTooSmall || std::max(size.width(), size.height()) > MAX_SIDE)
            return false;
        draggedSize_ = size;
    } else {
        draggedSize_ = (draggedSize_ + QSizeF(travel.x(), travel.y())).expandedTo(smallest);
    }
    setSize(std::max(draggedSize_.width(), 1.0), std::max(draggedSize_.height(), 1.0));
    return true;
}

void TransformBox::turnBy(const DragStep& step) {
    const QPointF fromCentre = pointerPosition() - imageContainer_->position();
    const double clockwise =
        (fromCentre.y() > 0 ? step.deltaX : -step.deltaX) + (fromCentre.x() < 0 ? step.deltaY : -step.deltaY);
    imageContainer_->setRotation(imageContainer_->rotation() + clockwise * DEGREES_PER_PIXEL);
}

void TransformBox::onMouseUp() {
    borderDown_->setVisible(false);
    uiContainer_->setVisible(true);
    if (hideOnUp_)
        uiContainer_->fadeOut();
    else
        uiContainer_->fadeOutLater();
}

}
