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

    /// The same lens with its power held down where it would smear the middle of the lens or step the
    /// picture backward, both on this picture and on a copy `enlargement` times as large, so that the two
    /// show the same lens. A mild lens keeps its power.
    [[nodiscard]] FishEyeLens held(double enlargement = 1) const;
};

/// How many times a lens of that power and diameter enlarges the picture at its centre, where it enlarges
/// most; infinite where the picture folds over there.
[[nodiscard]] double centreMagnification(double power, double diameter);

/// The displacement map of the lens on a picture of that size: mid-grey, with the lens at its place.
[[nodiscard]] Ref<Bitmap> fishEyeMap(QSize size, const FishEyeLens& lens);

/// Bulges the picture under the lens, at the power the lens has.
void applyFishEye(Bitmap& picture, const FishEyeLens& lens);

}
