#include "app/editors/adjustments/ColorChannelsEditor.h"

#include "geom/ColorMatrix.h"

namespace brimlux::app {
namespace {

// Shares of the width.
constexpr double MARGIN = 0.025;
constexpr double SLIDER_WIDTH = 0.3;

double degreesOf(const Slider& slider) {
    return 360 * slider.position();
}

}

void ColorChannelsEditor::createChildren() {
    red_ = controlsLayer().addSlider("Red", 0);
    green_ = controlsLayer().addSlider("Green", 0);
    blue_ = controlsLayer().addSlider("Blue", 0);
}

// Three sliders in a row, a double margin apart. The last stops a margin short of the right edge, so that its
// head at the far end stays on the screen.
void ColorChannelsEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    const double width = std::trunc(SLIDER_WIDTH * viewWidth());
    const double step = 2 * MARGIN * viewWidth() + width;
    const double last = 2 * step;
    controlsLayer().setSpans(
        {{MARGIN * viewWidth(), width}, {step, width}, {last, (1 - MARGIN) * viewWidth() - last}});
}

void ColorChannelsEditor::render(Bitmap& target, const Bitmap& source) {
    geom::ColorMatrix matrix;
    matrix.rotateRed(degreesOf(*red_)).rotateGreen(degreesOf(*green_)).rotateBlue(degreesOf(*blue_));
    applyColorMatrix(target, source, matrix.filter());
}

}
