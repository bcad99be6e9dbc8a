#include "app/editors/adjustments/ColorChannelsEditor.h"

#include "geom/ColorMatrix.h"

namespace brimlux::app {
namespace {

double degreesOf(const Slider& slider) {
    return 360 * slider.position();
}

}

void ColorChannelsEditor::createChildren() {
    red_ = controlsLayer().addSlider("Red", 0);
    green_ = controlsLayer().addSlider("Green", 0);
    blue_ = controlsLayer().addSlider("Blue", 0);
}

void ColorChannelsEditor::render(Bitmap& target, const Bitmap& source) {
    geom::ColorMatrix matrix;
    matrix.rotateRed(degreesOf(*red_)).rotateGreen(degreesOf(*green_)).rotateBlue(degreesOf(*blue_));
    applyColorMatrix(target, source, matrix.filter());
}

}
