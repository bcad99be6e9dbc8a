#pragma once

#include "platform/graphics/ColorMatrixFilter.h"

namespace brimlux::geom {

/// Folds a chain of colour steps into one 4 x 5 matrix, so that a picture is passed over once and nothing is
/// clamped on the way. The first step appended is the first to act on a pixel.
class ColorMatrix {
public:
    static constexpr ColorCoefficients IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    ColorMatrix& reset();

    /// 0 is grey, 1 changes nothing, and more pushes the colours apart.
    ColorMatrix& adjustSaturation(double saturation);

    /// Stretches channels by 1 + the amount about level 128: -1 flattens them and 0 changes nothing.
    ColorMatrix& adjustContrast(double red, double green, double blue);
    ColorMatrix& adjustContrast(double amount) { return adjustContrast(amount, amount, amount); }

    /// Adds levels of 0 to 255.
    ColorMatrix& adjustBrightness(double red, double green, double blue);
    ColorMatrix& adjustBrightness(double levels) { return adjustBrightness(levels, levels, levels); }

    /// Turns the hues and keeps the luminance.
    ColorMatrix& adjustHue(double degrees);

    /// Each turns the colours about the axis of one channel, which keeps its value while the other two mix.
    ColorMatrix& rotateRed(double degrees);
    ColorMatrix& rotateGreen(double degrees);
    ColorMatrix& rotateBlue(double degrees);

    ColorMatrix& concat(const ColorCoefficients& step);

    /// The steps so far, as `applyColorMatrix` takes them.
    [[nodiscard]] ColorCoefficients filter() const { return matrix_; }

private:
    ColorCoefficients matrix_ = IDENTITY;
};

}
