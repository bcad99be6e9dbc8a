#include "lib/image/Retouching.h"

#include "lib/utils/ColorUtils.h"

#include <QtMath>

#include <cmath>

namespace brimlux::inline lib {
namespace {

/// How many times the mean of green and blue a red must exceed, and how far full sensitivity lowers that.
constexpr double RED_RATIO = 2.2;
constexpr double RED_RATIO_REACH = 0.95;
/// The hues, in degrees, of browns and oranges. They lack blue, so they pass the ratio without being red, and
/// would come out green.
constexpr int FIRST_BROWN_HUE = 20;
constexpr int LAST_BROWN_HUE = 60;

bool isBrown(Rgb color) {
    const int hue = ColorUtils::rgb2hsv(color).h.value_or(0);
    return hue >= FIRST_BROWN_HUE && hue <= LAST_BROWN_HUE;
}

QRect pixelsUnder(QPointF centre, double radius, QRect limits) {
    const QPointF corner(radius, radius);
    return QRectF(centre - corner, centre + corner).intersected(limits).toAlignedRect();
}

/// One flag for each pixel of `area`, row after row.
std::vector<char> coverage(const Footprint& footprint, QRect area) {
    std::vector<char> isCovered(static_cast<std::size_t>(area.width()) * area.height());
    for (const QPointF centre : footprint.centres) {
        const QRect square = pixelsUnder(centre, footprint.radius, area);
        for (int y = square.top(); y <= square.bottom(); ++y) {
            const double gap = centre.y() - std::clamp<double>(centre.y(), y, y + 1);
            const double halfChord =
                std::sqrt(std::max(0.0, footprint.radius * footprint.radius - gap * gap));
            const int first = std::max(square.left(), qFloor(centre.x() - halfChord));
            const int end = std::min(square.right() + 1, qCeil(centre.x() + halfChord));
            if (first < end)
                std::fill_n(&isCovered[(y - area.top()) * area.width() + first - area.left()], end - first,
                            1);
        }
    }
    return isCovered;
}

/// A pixel whose colour `recolor` keeps is not written, since a translucent one would not survive the trip.
void recolorUnder(Bitmap& picture, const Footprint& footprint, const auto& recolor) {
    QRect area;
    for (const QPointF centre : footprint.centres)
        area |= pixelsUnder(centre, footprint.radius, picture.rect());
    if (area.isEmpty())
        return;

    const std::vector<char> flags = coverage(footprint, area);
    auto isCovered = flags.begin();
    QImage& image = picture.editImage(area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::span row(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width());
        for (QRgb& pixel : row.subspan(area.left(), area.width())) {
            if (!*isCovered++)
                continue;
            const Rgb before = rgbOf(qUnpremultiply(pixel));
            if (const Rgb after = recolor(before); after != before)
                pixel = qPremultiply(packArgb(alphaOf(pixel), 0, 0, 0) | after);
        }
    }
}

}

Footprint Footprint::scaled(QSizeF scale) const {
    // The two factors differ only by the rounding of the copies' sides.
    Footprint result{centres, radius * std::max(scale.width(), scale.height())};
    for (QPointF& centre : result.centres)
        centre = {centre.x() * scale.width(), centre.y() * scale.height()};
    return result;
}

void removeRedEye(Bitmap& picture, const Footprint& footprint, double sensitivity) {
    const double threshold = RED_RATIO - RED_RATIO_REACH * sensitivity;
    recolorUnder(picture, footprint, [threshold](Rgb color) {
        const int others = greenOf(color) + blueOf(color);
        const bool isRed = others == 0 || 2.0 * redOf(color) / others > threshold;
        return isRed && !isBrown(color) ? packArgb(0, others / 2, greenOf(color), blueOf(color)) : color;
    });
}

void whitenTeeth(Bitmap& picture, const Footprint& footprint, double sensitivity, double strength) {
    recolorUnder(picture, footprint,
                 [=](Rgb color) { return ColorUtils::whitenIfYellow(color, sensitivity, strength); });
}

}
