/*
 * Notes the picture view's visibility and gesture settings on construction and writes them back on
 * destruction, so the object's lifetime is the length of the loan.
 */
#include "app/editors/ImageViewLoan.h"

#include "app/views/ImageView.h"

namespace brimlux::app {

ImageViewLoan::ImageViewLoan(ImageView& view)
    : view_(refTo(view)), wasVisible_(view.isVisible()), wasZoomEnabled_(view.isZoomEnabled()),
      wasPanEnabled_(view.isPanEnabled()), wasZoomRecognized_(view.zoomGesture().isEnabled()),
      wasPanRecognized_(view.panGesture().isEnabled()), panTouchCount_(view.panGesture().touchCount()) {}

ImageViewLoan::~ImageViewLoan() {
    // Listeners go first, so that none of them reacts to the overlays leaving or to the settings
    // being put back.
    disconnect();
    for (const Ref<Node>& overlay : overlays_)
        overlay->removeFromParent();

    view_->setVisible(wasVisible_);
    view_->setZoomEnabled(wasZoomEnabled_);
    view_->setPanEnabled(wasPanEnabled_);
    view_->zoomGesture().setEnabled(wasZoomRecognized_);
    view_->panGesture().setEnabled(wasPanRecognized_);
    view_->panGesture().setTouchCount(panTouchCount_);
}

void ImageViewLoan::enter(Ref<Node> overlay) {
    // An overlay that is entered again is kept once.
    if (std::ranges::find(overlays_, overlay) == overlays_.end())
        overlays_.push_back(std::move(overlay));
}

void ImageViewLoan::enter(Connection listener) {
    // Drops ended connections, so that many short-lived listeners do not pile up during a long
    // edit.
    std::erase_if(listeners_, [](const Connection& each) { return !each.isConnected(); });
    listeners_.push_back(std::move(listener));
}

void ImageViewLoan::disconnect() {
    for (Connection& listener : listeners_)
        listener.disconnect();
}

}
