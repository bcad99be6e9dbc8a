/*
 * Lets the user aim at a spot through a loupe and covers it with a patch, whose size and strength
 * come from two sliders. The marker keeps its size on the screen, so the zoom decides how many
 * pixels of the working copy a fix covers. Each fix is handed on as a function of a picture and a
 * scale, which lets it be drawn at another size.
 */
#include "app/editors/retouch/BlemishEditor.h"

#include "app/data/SettingsData.h"
#include "app/editors/retouch/Loupe.h"
#include "app/views/ImageView.h"
#include "lib/image/BlemishPatch.h"
#include "lib/image/ImageProcessing.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

/// The eight latest fixes can be undone.
constexpr RetouchHistory::Limit UNDO_LIMIT{.states = 8, .dropped = 0};
constexpr int PAN_FINGERS = 3;

// In finger units.
constexpr double SMALLEST_MARKER = 0.05;
constexpr double LARGEST_MARKER = 0.55;
constexpr double LOUPE_SIDE = 1.25;

/// From the finger to the loupe's top-left corner, in loupes.
constexpr double LOUPE_OFFSET = 1.25;

}

BlemishEditor::BlemishEditor(EditView& editView) : MarkerEditor(editView, UNDO_LIMIT) {}

void BlemishEditor::createChildren() {
    sizeSlider_ = controlsLayer().addSlider("Size", 0.5);
    strengthSlider_ = controlsLayer().addSlider("Strength", 1);
    setInstructions("Touch a blemish to fix it. Use the sliders for fine tuning. Use 3 fingers to pan.");
    imageView().panGesture().setTouchCount(PAN_FINGERS);
}

void BlemishEditor::init() {
    MarkerEditor::init();
    loupe_ = make<Loupe>(static_cast<int>(LOUPE_SIDE * DeviceUtils::hitSize()));
    sight().addChildAt(loupe_, 0);
}

void BlemishEditor::RestoreState(const SettingsData& settings) {
    // Without a saved state the sliders keep their starting positions.
    if (const auto& state = settings.blemishState) {
        sizeSlider_->setPosition(state->value1);
        strengthSlider_->setPosition(state->value2);
    }
}

void BlemishEditor::SaveState(SettingsData& settings) {
    settings.blemishState = {.value1 = sizeSlider_->position(), .value2 = strengthSlider_->position()};
}

double BlemishEditor::markerSide() const {
    // With a hit size of 40, the slider's middle gives 0.3 of it, a marker 12 wide.
    return DeviceUtils::hitSize() * std::lerp(SMALLEST_MARKER, LARGEST_MARKER, sizeSlider_->position());
}

double BlemishEditor::patchRadius() const {
    // Zoomed far out, the marker would ask for a patch many times the picture's size.
    const double largest = std::max(currentBitmapData()->width(), currentBitmapData()->height()) / 2.0;
    // A marker 12 wide at a container scale of 0.5 spans 24 pixels, so the radius is 12.
    return std::min(markerSide() / imageView().container().scaleX() / 2, largest);
}

void BlemishEditor::onAimed(QPointF point) {
    // The loupe copies pixels one to one, so a radius in the working copy's pixels also fits its
    // ring.
    loupe_->show(*currentBitmapData(), currentBitmap().pointerPosition(), static_cast<int>(patchRadius()));

    // Above and to the left of the finger, but on its other side where the screen ends.
    const double side = loupe_->width();
    const auto beside = [side](double finger, double screenEdge) {
        // For a loupe of 50 and a screen edge at 0, a finger at 200 puts it at 138. A finger at 40
        // would put it at -22.5, so it goes to 53 instead.
        const double before = finger - LOUPE_OFFSET * side;
        return std::round(before >= screenEdge ? before : finger + (LOUPE_OFFSET - 1) * side);
    };
    const QPointF screenCorner = fromStage({0, 0});
    loupe_->setPosition(beside(point.x(), screenCorner.x()), beside(point.y(), screenCorner.y()));
}

bool BlemishEditor::fixAt(QPointF centre) {
    const QPointF corner = centre - QPointF(patchRadius(), patchRadius());
    const auto radius = static_cast<int>(patchRadius());
    const double strength = strengthSlider_->position();
    const QPoint cornerPixel(static_cast<int>(corner.x()), static_cast<int>(corner.y()));
    // A spot nearer to the left or top edge than the radius is refused, because the patch's corner
    // would fall off the picture.
    if (!currentBitmap().bounds().contains(corner) ||
        !blemishPatch(*currentBitmapData(), cornerPixel, radius, strength))
        return false;

    // The values are captured by copy, so later slider moves do not alter this fix. At a scale of
    // 2, a radius of 12 becomes 24.
    addFix([corner, radius, strength](Bitmap& picture, QSizeF scale) {
        const QPointF position(corner.x() * scale.width(), corner.y() * scale.height());
        ImageProcessing::fixBlemish(picture, position, qRound(radius * scale.width()), strength,
                                    scale.width());
    });
    return true;
}

}
