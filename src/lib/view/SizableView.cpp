#include "lib/view/SizableView.h"

#include "lib/events/ViewEvent.h"

#include <cmath>

namespace brimlux::inline lib {

void SizableView::setSize(double width, double height) {
    storeSize(width, height);
    updateLayout();
}

void SizableView::setWidth(double width) {
    setSize(width, viewHeight() > 0 ? viewHeight() : height());
}

void SizableView::setHeight(double height) {
    setSize(viewWidth() > 0 ? viewWidth() : width(), height);
}

void SizableView::setGeometry(double x, double y, double width, double height) {
    setPosition(x, y);
    setSize(width, height);
}

void SizableView::updateLayout() {
    if (layout_)
        layout_->update(*this);
}

void SizableView::transitionIn() {
    dispatch(ViewEvent{ViewEvent::TRANSITION_IN_COMPLETE});
}

void SizableView::transitionOut() {
    dispatch(ViewEvent{ViewEvent::TRANSITION_OUT_COMPLETE});
}

void SizableView::storeSize(double width, double height) {
    // On a very small screen a layout's margins can add up to more than there is.
    const auto whole = [](double side) { return std::isfinite(side) && side > 0 ? std::trunc(side) : 0; };
    viewSize_ = {whole(width), whole(height)};
}

}
