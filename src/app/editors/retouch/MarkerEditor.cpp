/*
 * Shows a marker on press, moves it with the pointer, and hides it on zoom, on a pan whose touch
 * count is not one, or on release. The visibility of `sight_` doubles as the aiming state, so a
 * release after a gesture has hidden it never reaches `fixAt`.
 */
#include "app/editors/retouch/MarkerEditor.h"

#include "app/views/ImageView.h"
#include "app/views/MainViewBase.h"
#include "lib/display/ClickAnimation.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr double MARKER_OPACITY = 0.5;

}

void MarkerEditor::init() {
    RetouchEditor::init();
    sight_ = make<Container>();
    sight_->setPointerEnabled(false);
    sight_->setVisible(false);
    addOverlay(sight_);
    markerSprite_ = sight_->add<ClickAnimation>();
    markerSprite_->setAlpha(MARKER_OPACITY);

    whileEditing(Stage::current().on(PointerEvent::MOVE, *this, &MarkerEditor::positionMarker));
    whileEditing(imageView().on(GestureEvent::ZOOM, *this, &MarkerEditor::onZoomPan));
    whileEditing(imageView().on(GestureEvent::PAN, *this, [this](const GestureEvent& pan) {
        if (pan.touchCount != 1)
            onZoomPan();
    }));
}

void MarkerEditor::onPress() {
    markerSprite_->scaleToWidth(markerSide());
    // Made visible first, because `positionMarker` returns early while the marker is hidden.
    sight_->setVisible(true);
    positionMarker();
}

void MarkerEditor::positionMarker() {
    if (!sight_->isVisible())
        return;
    markerSprite_->setPosition(pointerPosition());
    // Subclasses get the editor's coordinates here, whereas `fixAt` gets the pointer in bitmap
    // pixels.
    onAimed(pointerPosition());
}

void MarkerEditor::onZoomPan() {
    sight_->setVisible(false);
}

void MarkerEditor::onRelease() {
    if (!sight_->isVisible())
        return;
    sight_->setVisible(false);
    if (fixAt(currentBitmap().pointerPosition()))
        MainViewBase::click();
}

}
