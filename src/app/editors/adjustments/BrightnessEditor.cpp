/*
 * Two sliders set a brightness and a contrast, which `render` combines in one matrix, so the
 * picture is filtered once.
 */
#include "app/editors/adjustments/BrightnessEditor.h"

#include "geom/ColorMatrix.h"

namespace brimlux::app {
namespace {

constexpr double DARKEST = -50;
constexpr double BRIGHTEST = 75;

}

void BrightnessEditor::createChildren() {
    controlsLayer().addSlider("Brightness", 0.5, [this](double position) {
        // The middle gives 12.5, cut to 12; zero lies at position 0.4.
        brightness_ = std::trunc(std::lerp(DARKEST, BRIGHTEST, position));
    });
    controlsLayer().addSlider("Contrast", 0.5, [this](double position) { contrast_ = 2 * position - 1; });
}

void BrightnessEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    // Follows the base layout, which would otherwise overwrite these places.
    controlsLayer().setShares(viewWidth(), EditorControls::SLIDER_PAIR);
}

void BrightnessEditor::render(Bitmap& target, const Bitmap& source) {
    geom::ColorMatrix matrix;
    matrix.adjustBrightness(brightness_).adjustContrast(contrast_);
    applyColorMatrix(target, source, matrix.filter());
}

}
