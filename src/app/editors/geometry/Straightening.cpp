#include "app/editors/geometry/Straightening.h"

#include "platform/graphics/Compositing.h"
#include "platform/graphics/Resample.h"

#include <QtMath>

namespace brimlux::app {
namespace {

// For a square picture.
constexpr double ZOOM_PER_DEGREE = 0.016;
constexpr int RIM = 4;

/// The edge of a turned picture is drawn soft, and touches the corners of the frame. A rim of like pixels
/// takes that softness outside.
Ref<Bitmap> withRim(const Bitmap& source) {
    Ref<Bitmap> widened = resized(source, source.size() + QSize(2 * RIM, 2 * RIM));
    copyPixels(*widened, source, {RIM, RIM});
    return widened;
}

}

double straighteningZoom(QSizeF size, double degrees) {
    const double elongation = std::max(size.width() / size.height(), size.height() / size.width());
    const double radians = qDegreesToRadians(std::abs(degrees));
    const double covering = std::cos(radians) + std::sin(radians) * elongation;
    return std::max(1 + std::abs(degrees) * ZOOM_PER_DEGREE * elongation, covering);
}

Ref<Bitmap> straightened(const Bitmap& source, double degrees) {
    const QPointF centre = QRectF(source.rect()).center();
    const double zoom = straighteningZoom(source.size(), degrees);
    QTransform transform = QTransform::fromTranslate(centre.x(), centre.y());
    transform.rotate(degrees).scale(zoom, zoom).translate(-centre.x() - RIM, -centre.y() - RIM);

    Ref<Bitmap> result = Bitmap::create(source.size(), source.alpha());
    draw(*result, *withRim(source), {.transform = transform});
    return result;
}

}
