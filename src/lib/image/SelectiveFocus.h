#pragma once

#include "platform/graphics/Bitmap.h"

#include <QPointF>

namespace brimlux::inline lib {

/// A blur mask that leaves a disc sharp: clear in its core, and rising evenly to opaque at its rim. The disc
/// may lie partly or wholly off the mask.
[[nodiscard]] Ref<Bitmap> discMask(QSize size, QPointF centre, double diameter);

/// A blur mask that leaves a band sharp. The band runs along `direction`, between two fractions of the size
/// across it. Outside it the mask rises steeply at first, then gently to opaque at the edges.
[[nodiscard]] Ref<Bitmap> bandMask(QSize size, Qt::Orientation direction, double start, double end);

/// A copy of the picture, blurred by `blurAmount` pixels.
[[nodiscard]] Ref<Bitmap> outOfFocus(const Bitmap& picture, double blurAmount);

/// Shows `blurData`, the picture out of focus, as far as the mask is opaque. `colorShift` runs from -0.5,
/// which turns the sharp part grey, to 0.5, which does so to the blurred part; within 0.1 of zero it does
/// nothing.
void blurThroughMask(Bitmap& picture, const Bitmap& mask, const Bitmap& blurData, double colorShift = 0);

}
