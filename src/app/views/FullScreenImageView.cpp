/*
 * Lays a fading background and a fitted picture over the stage and attaches three gestures to the
 * view itself. Zoom and pan change container_, while image_ inside it keeps the size that fits the
 * view, so the gestures and the layout don't overwrite each other's values.
 */
#include "app/views/FullScreenImageView.h"

#include "app/views/ZoomStep.h"
#include "lib/components/Image.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {

void FullScreenImageView::build() {
    underlay_ = add<BitmapNode>(SharedBitmaps::bgColor());
    underlay_->setAlpha(0);
    tween(*underlay_, {.alpha = 1}, {TweenConstants::NORMAL});

    container_ = add<Container>();
    image_ = container_->add<lib::Image>();
    image_->setClipEdges(false);
    image_->setBitmapData(picture_);

    // The whole view takes the gestures, so that a picture that was panned out of sight can still be closed.
    zoomGesture_ = make<ZoomGesture>(*this);
    zoomGesture_->recognized.connect(*this,
                                     [this](const GestureEvent& step) { applyZoomStep(*container_, step); });
    panGesture_ = make<PanGesture>(*this);
    panGesture_->recognized.connect(*this, [this](const GestureEvent& step) {
        // Each step's offset is added to the present position, so a drag builds up from where the
        // last one ended.
        container_->setPosition(container_->position() + step.offset);
    });
    tapGesture_ = make<TapGesture>(*this);
    tapGesture_->recognized.connect(*this, &FullScreenImageView::remove);
}

void FullScreenImageView::updateLayout() {
    underlay_->setGeometry(0, 0, viewWidth(), viewHeight());
    image_->setSize(viewWidth(), viewHeight());
    // A new layout undoes the panning, so a picture that was dragged away comes back into view.
    container_->setPosition(0, 0);
}

}
