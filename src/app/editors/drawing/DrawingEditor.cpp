/*
 * Lays a SketchPad over the picture and draws its graphics into a clone of the source when the
 * edit is applied. A snapshot taken as each stroke starts goes on the undo stack, and the controls
 * are hidden for the length of the stroke. The pad has to be made first in createChildren, since
 * the setup after it and the control callbacks use it.
 */
#include "app/editors/drawing/DrawingEditor.h"

#include "app/components/buttons/UndoButton.h"
#include "app/views/ImageView.h"
#include "lib/drawing/SketchEvent.h"
#include "lib/drawing/brushes/Brushes.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

constexpr std::array BRUSHES{Brushes::SIMPLE,  Brushes::CHROME,   Brushes::FAN,    Brushes::FUR,
                             Brushes::GRID,    Brushes::LONG_FUR, Brushes::RIBBON, Brushes::SHADED,
                             Brushes::SKETCHY, Brushes::SQUARES,  Brushes::WEB};

// Line widths on the screen, in pixels.
constexpr double THINNEST = 2;
constexpr double THICKEST = 10;
constexpr double INITIAL_SIZE = 0.5;

constexpr double MAX_MENU_WIDTH = 600;
constexpr double MAX_MENU_SHARE = 0.9;
/// The brushes, the title and "Cancel".
constexpr int MENU_ROWS = BRUSHES.size() + 2;

}

void DrawingEditor::createChildren() {
    sketchPad_ = make<SketchPad>();
    sketchPad_->on(SketchEvent::STROKE_STARTED, *this, &DrawingEditor::onStrokeStarted);
    sketchPad_->on(SketchEvent::STROKE_COMPLETE, *this, &DrawingEditor::onStrokeComplete);
    // The pad and the slider start from the same position, which gives lerp(2, 10, 0.5) = 6
    // pixels.
    setBrushSize(INITIAL_SIZE);

    // The options are built from BRUSHES itself, so the chosen index picks the brush of that name.
    // An index out of range makes at() throw.
    brushButton_ = controlsLayer().addChooser(
        {.title = "Brush Type", .prefix = "Brush: ", .options = QStringList(BRUSHES.begin(), BRUSHES.end())},
        [this](int index) { sketchPad_->setCurrentBrush(BRUSHES.at(index)); });
    controlsLayer().addColorButton([this](Argb color) { sketchPad_->setColor(color); });
    controlsLayer().addSlider("Brush Size", INITIAL_SIZE,
                              [this](double position) { setBrushSize(position); });

    // The pad does not follow the picture.
    imageView().setPanEnabled(false);
    imageView().setZoomEnabled(false);
}

void DrawingEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    const double gap = padding();
    const double third = viewWidth() / 3;
    // Spans follow the order in which the controls were added. A view 300 wide with a gap of 10
    // gives 0 to 90, 100 to 190 and 200 to 270.
    controlsLayer().setSpans({{0, third - gap}, {third, third - gap}, {2 * third, third - 3 * gap}});
    // With a hitSize of 50 the 13 rows need 650, which a view 600 high cuts to 540.
    brushButton_->setDialogSize(
        std::min(MAX_MENU_WIDTH, MAX_MENU_SHARE * viewWidth()),
        std::min<double>(MENU_ROWS * DeviceUtils::hitSize(), MAX_MENU_SHARE * viewHeight()));
}

void DrawingEditor::init() {
    AbstractEditor::init();
    const QRect area = pictureRect().toRect();
    sketchPad_->setGeometry(area.x(), area.y(), area.width(), area.height());
    addOverlay(sketchPad_);
}

void DrawingEditor::setBrushSize(double position) {
    // The cast drops the fraction: 0.99 gives 9.92 and so 9, and the full 10 needs position 1.
    sketchPad_->setThickness(static_cast<int>(std::lerp(THINNEST, THICKEST, position)));
}

void DrawingEditor::onStrokeStarted() {
    // Taken before the stroke is complete, so going back to the last snapshot removes just that
    // stroke.
    snapshots_.push_back(sketchPad_->currentGraphics());
    setControlsVisible(false);
}

void DrawingEditor::onStrokeComplete() {
    showUndo();
    setControlsVisible(true);
}

void DrawingEditor::onUndoClicked() {
    if (snapshots_.empty())
        return;
    sketchPad_->setCurrentGraphics(snapshots_.back());
    snapshots_.pop_back();
    // Nothing is left to undo, and the next completed stroke shows the button again.
    if (snapshots_.empty())
        undoButton().hide();
}

Ref<Bitmap> DrawingEditor::applyToSource() {
    Ref<Bitmap> result = sourceData()->clone();
    sketchPad_->currentGraphics().drawInto(*result, transformOnto(*result, *sketchPad_));
    return result;
}

}
