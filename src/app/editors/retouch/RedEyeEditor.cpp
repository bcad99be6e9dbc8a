/*
 * Turns one aimed touch into one red-eye fix whose radius comes from the marker's size on the
 * screen.
 */
#include "app/editors/retouch/RedEyeEditor.h"

#include "app/views/ImageView.h"
#include "lib/image/Retouching.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

/// Fixes beyond the eighth are undone together with it.
constexpr RetouchHistory::Limit UNDO_LIMIT{.states = 8, .dropped = 8};

// In finger units.
constexpr double SMALLEST_MARKER = 0.5;
constexpr double LARGEST_MARKER = 1.25;

}

RedEyeEditor::RedEyeEditor(EditView& editView) : MarkerEditor(editView, UNDO_LIMIT) {}

void RedEyeEditor::createChildren() {
    sizeSlider_ = controlsLayer().addSlider("Size", 0.5);
    sensitivitySlider_ = controlsLayer().addSlider("Sensitivity", 0.5);
    setInstructions(
        "Touch a problem area to remove the Red Eye. Increase sensitivity to get dark red areas.");
    imageView().setPanEnabled(false);
}

double RedEyeEditor::markerSide() const {
    // The slider blends the two limits linearly: position 0.5 gives 0.875 of the hit size.
    return DeviceUtils::hitSize() * std::lerp(SMALLEST_MARKER, LARGEST_MARKER, sizeSlider_->position());
}

bool RedEyeEditor::fixAt(QPointF centre) {
    if (!currentBitmap().bounds().contains(centre))
        return false;
    // Half the marker's width divided by the zoom gives a radius in bitmap pixels: 80 wide at a
    // scale of 2 covers a radius of 20.
    const Footprint footprint{{centre}, markerSide() / 2 / shownScale()};
    // The slider's value is captured now, so a later replay ignores any move of the slider since.
    addFix([footprint, sensitivity = sensitivitySlider_->position()](Bitmap& picture, QSizeF scale) {
        removeRedEye(picture, footprint.scaled(scale), sensitivity);
    });
    return true;
}

}
