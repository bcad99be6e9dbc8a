#pragma once

#include "platform/graphics/Bitmap.h"

#include <QPointF>

namespace brimlux::assets {

/// The fish-eye lens, drawn into an opaque displacement map as a disc `diameter` pixels wide about `centre`:
/// red is the shift across and green the shift down, towards the centre, and 128 no shift. It is worked out
/// at the map's own pixels, so that each level is rounded once, as a drawing would be; the rest of the map is
/// left as it is.
void drawDisplaceMask(Bitmap& map, QPointF centre, double diameter);

/// How fast the lens's shift grows out of its centre: levels of the map per radius of the lens. At r radii
/// from the centre the shift is this slope x r (1 - r^4)^2 levels, which peaks at 127 where r is 0.4562.
/// From one pixel to the next, rightward in red and downward in green, the map's level falls by no more
/// than this slope per pixel, rounded up; it falls only inside the peak, and most steeply at the centre.
inline constexpr double DISPLACE_MASK_CENTRE_SLOPE = 127 / 0.4562;

}
