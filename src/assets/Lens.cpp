#include "assets/Lens.h"

#include <algorithm>
#include <cmath>

namespace brimlux::assets {
namespace {

// Every point looks towards the centre, which magnifies evenly in the middle. Both the shift and its slope
// are zero at the rim, so no edge shows.
double pull(double squaredRadius) {
    const double rim = 1 - squaredRadius * squaredRadius;
    return DISPLACE_MASK_CENTRE_SLOPE * rim * rim;
}

}

void drawDisplaceMask(Bitmap& map, QPointF centre, double diameter) {
    const double radius = diameter / 2;
    const QRect area =
        QRectF(centre - QPointF(radius, radius), QSizeF(diameter, diameter)).toAlignedRect() & map.rect();
    if (radius <= 0 || area.isEmpty())
        return;
    const auto level = [](double shift) { return static_cast<std::uint32_t>(std::lround(128 + shift)); };
    const std::span<std::uint32_t> pixels = map.editPixels();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const double down = (y + 0.5 - centre.y()) / radius;
        for (int x = area.left(); x <= area.right(); ++x) {
            const double across = (x + 0.5 - centre.x()) / radius;
            const double squared = across * across + down * down;
            if (squared >= 1)
                continue;
            const double shift = pull(squared);
            pixels[static_cast<std::size_t>(y) * map.width() + x] =
                0xFF000080u | level(-across * shift) << 16 | level(-down * shift) << 8;
        }
    }
}

}
