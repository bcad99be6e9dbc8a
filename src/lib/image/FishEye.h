#pragma once

#include "platform/graphics/Bitmap.h"

#include <QPointF>

namespace brimlux::inline lib {

/// A lens on a picture, in that picture's pixels.
struct FishEyeLens {
    QPointF centre;
    double diameter = 0;
    /// The displacement scale: the greatest shift is half of it.
    double power = 0;

    /// The same lens on a copy of the picture that is `factor` times as large.
    [[nodiscard]] FishEyeLens scaled(double factor) const {
        return {centre * factor, diameter * factor, power * factor};
    }
};

/// Bulges the picture under the lens, whose shape is the square displacement map `art`. A small lens has
/// its power held down, as the picture would otherwise fold over at the centre.
void applyFishEye(Bitmap& picture, const Bitmap& art, const FishEyeLens& lens);

}
