/*
 * Two sliders set saturation and hue, and `render` applies both through one colour matrix.
 */
#include "app/editors/adjustments/ColorEditor.h"

#include "geom/ColorMatrix.h"

namespace brimlux::app {

void ColorEditor::createChildren() {
    // Runs from 0 to 2, with 1 in the middle.
    controlsLayer().addSlider("Saturation", 0.5, [this](double position) { saturation_ = 2 * position; });
    controlsLayer().addSlider("Hue", 0.5, [this](double position) { hue_ = std::lerp(-180, 180, position); });
}

void ColorEditor::updateControlsLayout() {
    // Sets the row's height and centring; the next call replaces only x and width.
    AbstractEditor::updateControlsLayout();
    controlsLayer().setShares(viewWidth(), EditorControls::SLIDER_PAIR);
}

void ColorEditor::render(Bitmap& target, const Bitmap& source) {
    applyColorMatrix(target, source,
                     geom::ColorMatrix().adjustSaturation(saturation_).adjustHue(hue_).filter());
}

}
