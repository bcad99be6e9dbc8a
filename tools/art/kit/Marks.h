#pragma once

#include "art/kit/Canvas.h"
#include "art/kit/Noise.h"

namespace brimlux::tools {

// The marks that wear and accident leave.

[[nodiscard]] QPointF anywhere(Dice& dice);

/// A roundish outline; `unevenness` is the share of the radius by which it wanders.
[[nodiscard]] QPainterPath blot(Dice& dice, QPointF centre, double radius, double unevenness);

/// A thin wandering line: a hair when `curl` is in the hundreds of degrees, a scratch when it is small.
[[nodiscard]] QPainterPath strand(Dice& dice, QPointF start, double degrees, double length, double curl);

/// A drop that hit hard, with its fingers and its spray.
void splash(Canvas& canvas, Dice& dice, QPointF centre, double radius, Paint paint);

}
