#pragma once

#include "platform/graphics/Graphics.h"

namespace brimlux::inline lib {

/// The line that a brush draws with. It has round ends, and its width scales with the drawing.
struct BrushStyle {
    double thickness = 1;
    Rgb color = BLACK;
    double alpha = 1;

    [[nodiscard]] int red() const { return redOf(color); }
    [[nodiscard]] int green() const { return greenOf(color); }
    [[nodiscard]] int blue() const { return blueOf(color); }

    void setRGBColor(int red, int green, int blue) { color = packArgb(0, red, green, blue); }
    /// Ignores the top byte.
    void setHexColor(Argb value) { color = rgbOf(value); }

    void applyTo(Graphics& canvas) const {
        canvas.lineStyle(LineStyle{.width = thickness, .color = color, .alpha = alpha});
    }
};

}
