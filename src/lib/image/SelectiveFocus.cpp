#include "lib/image/SelectiveFocus.h"

#include "lib/image/ImageProcessing.h"
#include "platform/graphics/Blur.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Resample.h"

#include <QtMath>

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr int BLUR_PASSES = 3;
constexpr double COLOR_SHIFT_DEAD_ZONE = 0.1;
/// The share of a disc's radius that is fully sharp.
constexpr double SHARP_CORE = 150.0 / 255;
/// In pixels. A larger disc is drawn at this size and enlarged.
constexpr double DRAWN_DIAMETER = 256;
/// The steep rise beside a band: its length as a share of the picture, and the opacity that it reaches.
constexpr double RAMP_LENGTH = 20.0 / 255;
constexpr double RAMP_OPACITY = 0.8;

/// The opacity at `distance` outside a line that lies `room` from the edge, both as shares of the picture.
double opacityBeside(double distance, double room) {
    const double ramp = std::min(RAMP_LENGTH, room);
    if (distance <= ramp)
        return RAMP_OPACITY * distance / ramp;
    return std::lerp(RAMP_OPACITY, 1, (distance - ramp) / (room - ramp));
}

}

// Drawing the gradient costs several times as much as enlarging it, and it is too smooth to lose by that.
Ref<Bitmap> discMask(QSize size, QPointF centre, double diameter) {
    const double scale = std::min(DRAWN_DIAMETER / diameter, 1.0);
    const auto mask = Bitmap::create({qCeil(size.width() * scale), qCeil(size.height() * scale)});
    Graphics shape;
    shape.beginFill(RadialGradientFill{centre, diameter / 2, {{SHARP_CORE, BLACK, 0}, {1, BLACK, 1}}});
    shape.drawRect(QRectF({}, size));
    shape.endFill();
    shape.drawInto(*mask, QTransform::fromScale(1.0 * mask->width() / size.width(),
                                                1.0 * mask->height() / size.height()));
    return resized(*mask, size);
}

// A drawn linear gradient will not do: over a tall picture it drifts by more than a hundredth of the height.
Ref<Bitmap> bandMask(QSize size, Qt::Orientation direction, double start, double end) {
    const auto profile =
        Bitmap::create(direction == Qt::Horizontal ? QSize(1, size.height()) : QSize(size.width(), 1));
    const std::span pixels = profile->editPixels();
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const double place = (index + 0.5) / pixels.size();
        const double opacity = place < start ? opacityBeside(start - place, start)
                               : place > end ? opacityBeside(place - end, 1 - end)
                                             : 0;
        pixels[index] = packArgb(qRound(255 * opacity), 0, 0, 0);
    }
    return resized(*profile, size);
}

Ref<Bitmap> outOfFocus(const Bitmap& picture, double blurAmount) {
    auto blurred = picture.clone();
    blur(*blurred, picture, {blurAmount, blurAmount, BLUR_PASSES});
    return blurred;
}

void blurThroughMask(Bitmap& picture, const Bitmap& mask, const Bitmap& blurData, double colorShift) {
    const auto blurred = blurData.clone();
    if (std::abs(colorShift) > COLOR_SHIFT_DEAD_ZONE) {
        Bitmap& faded = colorShift < 0 ? picture : *blurred;
        ImageProcessing::lowSaturation(faded, faded, 1 - 2 * std::abs(colorShift));
    }
    copyThroughMask(picture, *blurred, mask);
}

}
