/*
 * Hides the normal picture view and shows the source in a container that turns and grows with each
 * drag. The container's rotation is the only record of the angle, and applyToSource reads it back
 * to straighten the full-size source. The screen and the result both take their enlargement from
 * straighteningZoom, so they match.
 */
#include "app/editors/geometry/StraightenEditor.h"

#include "app/components/crop/GuideGrid.h"
#include "app/editors/geometry/Straightening.h"
#include "app/views/ImageView.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr double MAX_DEGREES = 20;
constexpr double DEGREES_PER_PIXEL = 0.25;
constexpr int GRID_CELLS = 5;

/// The last cell takes what the others leave, and its line lies just inside the picture.
std::array<double, GRID_CELLS + 1> gridLines(double length) {
    // A length of 303 gives 0, 60, 120, 180, 240 and 302.
    std::array<double, GRID_CELLS + 1> lines{};
    for (int cell = 0; cell < GRID_CELLS; ++cell)
        lines[cell] = cell * std::trunc(length / GRID_CELLS);
    lines.back() = std::max(length - 1, 0.0);
    return lines;
}

}

void StraightenEditor::init() {
    setCurrentBitmapData(sourceData());
    const QRectF frame = pictureRect();
    imageView().setVisible(false);

    imageContainer_ = make<Container>();
    imageContainer_->setPosition(frame.center());
    const auto rotateTarget = imageContainer_->add<BitmapNode>(sourceData());
    rotateTarget->setName("picture");
    // Offset by half its size, so that the picture's centre falls on the container's origin and
    // the rotation turns about it.
    rotateTarget->setGeometry(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
    addOverlay(imageContainer_);

    // Over the whole stage, as the picture is lifted above the editor's own top.
    const QRectF screen = stageTransform().inverted().mapRect(Stage::current().rect());
    const auto underlay = make<BitmapNode>(SharedBitmaps::clear());
    underlay->setGeometry(screen.x(), screen.y(), screen.width(), screen.height());
    addOverlay(underlay);

    const auto lines = make<GuideGrid>(SharedBitmaps::accentColor());
    lines->draw(frame, gridLines(frame.width()), gridLines(frame.height()));
    addOverlay(lines);

    rotateListener_ = make<DragScrollListener>(*underlay);
    // Only sideways movement counts, as onDrag uses nothing but deltaX.
    rotateListener_->setAxes(true, false);
    whileEditing(rotateListener_->scrollMove.connect(*this, &StraightenEditor::onDrag));
}

void StraightenEditor::onDrag(const DragStep& step) {
    // Dragging 40 pixels turns by 10 degrees. The clamped angle is stored, so movement past the
    // limit is dropped: at 20 degrees, a step of 4 pixels back gives 19 at once.
    const double degrees =
        std::clamp(imageContainer_->rotation() + DEGREES_PER_PIXEL * step.deltaX, -MAX_DEGREES, MAX_DEGREES);
    imageContainer_->setRotation(degrees);
    // Depends on the angle just set: a picture of 400 by 300 at 10 degrees is enlarged about 1.216
    // times.
    imageContainer_->setScale(straighteningZoom(sourceData()->size(), degrees));
}

Ref<Bitmap> StraightenEditor::applyToSource() {
    return straightened(*sourceData(), imageContainer_->rotation());
}

}
