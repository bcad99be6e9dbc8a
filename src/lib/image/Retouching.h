#pragma once

#include "platform/graphics/Bitmap.h"

#include <vector>

namespace brimlux::inline lib {

/// The area that a finger covered: every pixel that one of the discs touches. The discs may overlap, and may
/// lie off the picture.
struct Footprint {
    std::vector<QPointF> centres;
    double radius = 0;

    /// The same area on a copy of the picture that is `scale` times as wide and as high.
    [[nodiscard]] Footprint scaled(QSizeF scale) const;
};

/// Where red is far stronger than the mean of green and blue, it becomes that mean. A higher `sensitivity`,
/// 0 to 1, takes in duller reds. Browns, such as those of hair and irises, stay as they are.
void removeRedEye(Bitmap& picture, const Footprint& footprint, double sensitivity);

/// Puts each pixel through `ColorUtils::whitenIfYellow`, once, however many discs cover it.
void whitenTeeth(Bitmap& picture, const Footprint& footprint, double sensitivity, double strength);

}
