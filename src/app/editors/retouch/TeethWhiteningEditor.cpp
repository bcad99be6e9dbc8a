/*
 * Collects the points of a stroke while the finger is down and turns them into a single whitening
 * fix when it lifts. A press starts a frame callback, which stores each new point and paints it on
 * a scratch shape; the release stops the callback, wipes the paint and hands the points to
 * `addFix`. The paint therefore never becomes part of the picture.
 */
#include "app/editors/retouch/TeethWhiteningEditor.h"

#include "app/views/ImageView.h"
#include "lib/image/Retouching.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/Shape.h"

namespace brimlux::app {
namespace {

/// The three latest strokes are undone one by one, and then all the rest together.
constexpr RetouchHistory::Limit UNDO_LIMIT{.states = 4, .dropped = 1};
constexpr Rgb PAINT = 0xFF0000;
/// In finger units.
constexpr double BRUSH_RADIUS = 0.25;

}

TeethWhiteningEditor::TeethWhiteningEditor(EditView& editView) : RetouchEditor(editView, UNDO_LIMIT) {}

void TeethWhiteningEditor::createChildren() {
    sensitivitySlider_ = controlsLayer().addSlider("Sensitivity", 0.5);
    strengthSlider_ = controlsLayer().addSlider("Whitening Strength", 0.5);
    setInstructions("Use your finger and draw over the area to be whitened. \n"
                    "If you're picking up skin tones, try reducing the 'sensitivity'.");
    imageView().setPanEnabled(false);
    imageView().setZoomEnabled(false);
}

void TeethWhiteningEditor::updateControlsLayout() {
    RetouchEditor::updateControlsLayout();
    const double margin = padding();
    // Two sliders share the width left by three margins: at a width of 320 and a padding of 10
    // each gets 145, and they start at 10 and 165.
    const double width = (viewWidth() - 3 * margin) / 2;
    controlsLayer().setSpans({{margin, width}, {2 * margin + width, width}});
}

void TeethWhiteningEditor::init() {
    RetouchEditor::init();
    scratchSprite_ = make<Shape>();
    scratchSprite_->setPointerEnabled(false);
    // Taking the bitmap's scale lets points in bitmap pixels be drawn on the shape without
    // conversion.
    scratchSprite_->setScale(currentBitmap().scaleX(), currentBitmap().scaleY());
    addOverlay(scratchSprite_, imageView().container());
}

double TeethWhiteningEditor::brushRadius() const {
    // Dividing by the scale turns screen size into bitmap pixels: a hit size of 80 at a scale of
    // 0.5 gives a radius of 40.
    return BRUSH_RADIUS * DeviceUtils::hitSize() / currentBitmap().scaleX();
}

void TeethWhiteningEditor::onPress() {
    painting_ = everyFrame(*this, &TeethWhiteningEditor::onEnterFrame);
    whileEditing(painting_);
}

void TeethWhiteningEditor::onEnterFrame() {
    const QPointF centre = currentBitmap().pointerPosition();
    // A finger at rest adds nothing, so the stroke grows only when the point differs from the last
    // one.
    if (!dabs_.empty() && dabs_.back() == centre)
        return;
    dabs_.push_back(centre);
    scratchSprite_->graphics().beginFill(SolidFill{PAINT});
    scratchSprite_->graphics().drawCircle(centre, brushRadius());
}

void TeethWhiteningEditor::onRelease() {
    painting_.disconnect();
    scratchSprite_->graphics().clear();

    const Duration began = now();
    // The exchange empties `dabs_` for the next stroke while the fix keeps its own points and
    // slider values for replays.
    addFix([footprint = Footprint{std::exchange(dabs_, {}), brushRadius()},
            sensitivity = sensitivitySlider_->position(),
            strength = strengthSlider_->position()](Bitmap& picture, QSizeF scale) {
        whitenTeeth(picture, footprint.scaled(scale), sensitivity, strength);
    });
    TRACE << "WHITEN COMPLETE: " << qRound((now() - began).count());
}

}
