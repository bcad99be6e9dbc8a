/*
 * Fits a picture into the view and lets gestures move it. The picture and the layers over it share
 * one container, so a zoom or a pan changes only that container, while updateLayout puts the
 * view's size into the bitmap's own scale and brings the container back to 1. The fit that
 * scaleView starts runs as a tween on the same container, so whatever else sets its scale or place
 * stops or finishes that tween first.
 */
#include "app/views/ImageView.h"

#include "app/events/ImageViewEvent.h"
#include "app/views/LayerView.h"
#include "app/views/ZoomStep.h"
#include "lib/data/TweenConstants.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {

void ImageView::build() {
    container_ = add<Container>();
    bitmap_ = container_->add<BitmapNode>();
    bitmap_->setName("picture");
    layerView_ = container_->add<LayerView>();

    zoomGesture_ = make<ZoomGesture>(*container_);
    zoomGesture_->recognized.connect(*this, &ImageView::onZoom);

    panGesture_ = make<PanGesture>(*container_);
    panGesture_->setTouchCount(1);
    panGesture_->giveWayTo(*zoomGesture_);
    panGesture_->recognized.connect(*this, &ImageView::onPan);

    tapGesture_ = make<TapGesture>(*container_);
    tapGesture_->recognized.connect(*this, [this] { bubble(ImageViewEvent{ImageViewEvent::IMAGE_CLICKED}); });
}

void ImageView::setCurrentBitmap(Ref<Bitmap> picture, bool size) {
    bitmap_->setBitmapData(std::move(picture));
    if (size)
        updateLayout();
}

void ImageView::scaleView(int width, int height, bool skipTween) {
    if (width <= 0 || height <= 0)
        return;
    // Stored even without a picture, so that one set later is laid out in this size.
    storeSize(width, height);
    if (!currentBitmap())
        return;

    // The smaller ratio keeps the whole picture in view: a bitmap shown at 800 by 600 and asked
    // into 400 by 450 gives 0.5 and 0.75, so 0.5.
    const double scale = std::min(width / bitmap_->width(), height / bitmap_->height());
    const QPointF place = centredAt(scale);
    fit_ = tween(*container_, {.x = place.x(), .y = place.y(), .scale = scale}, {TweenConstants::SHORT});
    if (skipTween)
        fit_.end();
}

void ImageView::resetZoom() {
    // A fit still running would go on to overwrite the scale and place set here.
    fit_.pause();
    container_->setScale(1);
    container_->setPosition(centredAt(1));
}

void ImageView::setFullScreenEnabled(bool isEnabled) {
    after(1s, *this, [this, isEnabled] { tapGesture_->setEnabled(isEnabled); });
}

void ImageView::updateLayout() {
    if (!currentBitmap() || viewWidth() <= 0 || viewHeight() <= 0)
        return;
    // Read before sizeBitmap sets the container back to 1. The boxes take the factor over: at 0.5,
    // a box at 100 moves to 50 and looks unmoved.
    const double previousScale = container_->scaleX();
    sizeBitmap();
    layerView_->scaleLayers(previousScale);
    resetZoom();
}

void ImageView::sizeBitmap() {
    const QSizeF pixels = currentBitmap()->size();
    container_->setScale(1);
    bitmap_->setScale(std::min(viewWidth() / pixels.width(), viewHeight() / pixels.height()));
    TRACE << "[Size bitmap] bitmap: " << bitmap_->width() << " x " << bitmap_->height()
          << ", container: " << container_->width() << " x " << container_->height() << " at scale "
          << container_->scaleX();
}

QPointF ImageView::centredAt(double scale) const {
    // Rounded first, so that a side that fills the view to within a rounding error starts at 0 and not at -1.
    const auto margin = [](double spare) { return std::floor(std::round(spare) / 2); };
    // Spare space of 5 starts the picture at 2, and an overhang of 5 at -3.
    return {margin(viewWidth() - bitmap_->width() * scale), margin(viewHeight() - bitmap_->height() * scale)};
}

void ImageView::onZoom(const GestureEvent& step) {
    if (!isZoomEnabled_)
        return;
    // The step builds on the container's present scale and place, so the fit has to be over.
    fit_.end();
    applyZoomStep(*container_, step);
    imageZoomed.emit();
}

void ImageView::onPan(const GestureEvent& step) {
    if (!isPanEnabled_)
        return;
    fit_.end();
    container_->setPosition(container_->position() + step.offset);
    imagePanned.emit();
}

}
