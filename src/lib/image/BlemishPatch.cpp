#include "lib/image/BlemishPatch.h"

#include "platform/graphics/Blur.h"
#include "platform/graphics/Compositing.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

/// Pixels closer to the centre than this are taken to be the blemish, and stay out of the average.
constexpr double BLEMISH_RADIUS = 3;

/// The two layers of the patch and the blur of the first, as shares of its diameter.
constexpr double BODY_SHARE = 0.65;
constexpr double CORE_SHARE = 0.2;
constexpr double BLUR_SHARE = 0.25;
constexpr int BLUR_PASSES = 3;

/// Calls `visit` with every pixel of `area` that a disc touches. Both count from the corner of the disc's
/// bounding square.
template <class Visit>
void forEachDiscPixel(int radius, QRect area, Visit visit) {
    const auto gapToCenter = [radius](int offset) {
        return offset < radius ? radius - 1 - offset : offset - radius;
    };
    for (int y = std::max(area.top(), 0); y <= area.bottom() && y < 2 * radius; ++y)
        for (int x = std::max(area.left(), 0); x <= area.right() && x < 2 * radius; ++x)
            if (std::hypot(gapToCenter(x), gapToCenter(y)) < radius)
                visit(x, y);
}

/// A pixel counts as much as it shows: a transparent one has no colour, though it reads as black.
std::optional<Rgb> averageColor(const Bitmap& picture, QPoint corner, int radius, double innerRadius) {
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    qint64 weight = 0;
    forEachDiscPixel(radius, picture.rect().translated(-corner), [&](int x, int y) {
        if (std::hypot(x - radius, y - radius) < innerRadius)
            return;
        const Argb color = picture.pixel(corner.x() + x, corner.y() + y);
        const qint64 alpha = alphaOf(color);
        red += alpha * redOf(color);
        green += alpha * greenOf(color);
        blue += alpha * blueOf(color);
        weight += alpha;
    });
    if (weight == 0)
        return std::nullopt;
    const auto mean = [weight](qint64 sum) { return static_cast<int>(sum / weight); };
    return packArgb(0, mean(red), mean(green), mean(blue));
}

Ref<Bitmap> flatDisc(int radius, Rgb color) {
    auto disc = Bitmap::create({2 * radius, 2 * radius});
    const auto pixels = disc->editPixels();
    forEachDiscPixel(radius, disc->rect(),
                     [&](int x, int y) { pixels[y * disc->width() + x] = opaque(color); });
    return disc;
}

void addLayer(Bitmap& patch, const Bitmap& disc, double share, double opacity, double blurAmount) {
    const double inset = patch.width() * (1 - share) / 2;
    draw(patch, disc, {.transform = QTransform(share, 0, 0, share, inset, inset), .alpha = opacity});
    blur(patch, patch, {blurAmount, blurAmount, BLUR_PASSES});
}

}

Ref<Bitmap> blemishPatch(const Bitmap& picture, QPoint corner, int radius, double opacity,
                         double magnification) {
    auto color = averageColor(picture, corner, radius, BLEMISH_RADIUS * magnification);
    if (!color)
        color = averageColor(picture, corner, radius, 0);
    if (!color)
        return nullptr;

    const auto disc = flatDisc(radius, *color);
    const double blurAmount = std::floor(disc->width() * BLUR_SHARE);
    auto patch = Bitmap::create(disc->size());
    addLayer(*patch, *disc, BODY_SHARE, opacity, blurAmount);
    addLayer(*patch, *disc, CORE_SHARE, opacity, blurAmount / 3);
    return patch;
}

}
