/*
 * Redraws the picture through a lens whose centre follows the finger and whose diameter follows
 * the slider. Both are kept in pixels of the preview, and render scales the lens to the bitmap it
 * is given. Pointer moves only store the centre and mark the editor dirty.
 */
#include "app/editors/lenses/FishEyeEditor.h"

#include "app/views/ImageView.h"
#include "lib/image/FishEye.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

/// As a share of the picture's longer side.
constexpr double LARGEST_LENS = 0.85;
constexpr double MIN_SIZE = 0.1;
/// In pixels of the preview.
constexpr double LENS_POWER = 75;

}

void FishEyeEditor::createChildren() {
    setProcessInterval(50ms);
    size_ = controlsLayer().addSlider("Size", 0.5);
    imageView().zoomGesture().setEnabled(false);
    imageView().panGesture().setEnabled(false);
    setInstructions("Use your finger to adjust the position, and the slider to control the size...");
    markDirty();
}

void FishEyeEditor::init() {
    AbstractEditor::init();
    centre_ = QRectF(sourceDataSmall()->rect()).center();

    // Press and release are heard on the stage, so that a finger lifted outside the picture still
    // ends the drag.
    whileEditing(Stage::current().on(PointerEvent::PRESS, *this, [this] { isPointerDown_ = true; }));
    whileEditing(Stage::current().on(PointerEvent::RELEASE, *this, [this] { isPointerDown_ = false; }));
    whileEditing(imageView().on(PointerEvent::MOVE, *this, &FishEyeEditor::onMove));
}

void FishEyeEditor::onMove(const PointerEvent& move) {
    if (!isPointerDown_)
        return;
    centre_ = currentBitmap().fromStage(move.stagePosition);
    markDirty();
}

void FishEyeEditor::render(Bitmap& target, const Bitmap& source) {
    const auto longerSide = [](const Bitmap& picture) -> double {
        return std::max(picture.width(), picture.height());
    };
    // For a preview 1000 pixels long, the slider's middle asks for a diameter of 425, and
    // positions below 0.1 count as 0.1, or 85. A source 4000 pixels long then scales the lens by
    // 4.
    const double previewSide = longerSide(*sourceDataSmall());
    // Held for the full size too, so that the preview shows the lens the result will have.
    const FishEyeLens lens =
        FishEyeLens{.centre = centre_,
                    .diameter = previewSide * LARGEST_LENS * std::max(size_->position(), MIN_SIZE),
                    .power = LENS_POWER}
            .held(longerSide(*sourceData()) / previewSide);
    applyFishEye(target, lens.scaled(longerSide(source) / previewSide));
}

}
