/*
 * Changes pixels by one of three routes. Contrast, saturation, pops and sepia are colour matrices,
 * which can read one bitmap and write another. Emboss, invert and the automatic corrections go
 * through `filterChannels`, which filters a separate RGB image and copies it back. Washes, grain
 * and blemish patches are drawn over the picture, and `vintage` combines a matrix with such
 * layers. Turning and capping return a bitmap instead of changing the one they are given.
 */
#include "lib/image/ImageProcessing.h"

#include "assets/Textures.h"
#include "geom/ColorMatrix.h"
#include "imageprocessing/filters/LevelsCorrection.h"
#include "imageprocessing/filters/NativeFilter.h"
#include "lib/image/BlemishPatch.h"
#include "lib/image/TextureFilters.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"

namespace brimlux::inline lib {
namespace {

using geom::ColorMatrix;

/// The trace of a channel's own colour that sepia lets through.
constexpr double SEPIA_OWN_SHARE = 0.01;
// Reached at an age of 0.7; beyond that only the contrast goes on changing.
constexpr double MIN_VINTAGE_SATURATION = 0.3;
constexpr double AUTO_CONTRAST_GAIN = 1.2;

void recolor(Bitmap& target, const Bitmap& source, const ColorMatrix& matrix) {
    applyColorMatrix(target, source, matrix.filter());
}

// The image holds the colour channels without alpha, and `target` stays as it was until the final
// copy.
void filterChannels(Bitmap& target, imageprocessing::IFilter&& filter) {
    auto image = imageprocessing::Image::fromBitmapData(target, imageprocessing::ImageFormat::RGB);
    filter.apply(image);
    copyPixels(target, *image.bitmapData());
}

/// Unlike the texture of the same picture, the grain keeps its shape and its hard edges.
void addGrain(Bitmap& target, double strength) {
    const auto grain = assets::grain(target.size());
    // The larger ratio makes the grain cover the picture without distortion, and the rest falls
    // outside. Grain of 500 x 500 on a picture of 1000 x 800 has ratios 2 and 1.6; at 2 it
    // overhangs the bottom by 200. The factor 1.0 keeps the division from being a whole-number
    // one.
    const double scale =
        std::max(1.0 * target.width() / grain->width(), 1.0 * target.height() / grain->height());
    draw(target, *grain,
         {.transform = QTransform::fromScale(scale, scale),
          .alpha = strength,
          .blendMode = BlendMode::Overlay,
          .smooth = false});
}

}

// The slight darkening is fixed; only the contrast follows the strength.
void ImageProcessing::highContrast(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustBrightness(-0.1).adjustContrast(0.6 * strength));
}

// The contrast runs from -0.5 to 0.5 as the strength goes from 0 to 1.
void ImageProcessing::blackAndWhite(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustContrast(strength - 0.5).adjustSaturation(0));
}

void ImageProcessing::lowSaturation(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustSaturation(0.5 * strength));
}

// Strength 0 leaves the saturation at 1, 0.5 doubles it and 1 triples it.
void ImageProcessing::highSaturation(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustSaturation(1 + 2 * strength));
}

// The red and blue pops count the strength twice, the other pops once.
void ImageProcessing::popRed(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustContrast(2 * strength, 0, 0));
}

// More contrast pushes dark greens down while red and blue stay, which is why shadows lean to
// purple.
void ImageProcessing::popGreen(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustContrast(0, strength, 0));
}

void ImageProcessing::popBlue(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustContrast(0, 0, 2 * strength));
}

void ImageProcessing::popYellow(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustContrast(strength, strength, 0));
}

void ImageProcessing::popPurple(Bitmap& target, const Bitmap& source, double strength) {
    recolor(target, source, ColorMatrix().adjustContrast(0, strength, strength));
}

void ImageProcessing::sepia(Bitmap& target, int tone, double contrast, double offset) {
    // With the default contrast the weights of a row are 0.34, 0.33 and 0.33, which add up to 1,
    // so a grey keeps its level before the offsets. Grey 100 with tone 35 becomes red 135, green
    // 120 and blue 100.
    const double own = contrast + SEPIA_OWN_SHARE;
    // clang-format off
    applyColorMatrix(target, target, {own,      contrast, contrast, 0, static_cast<double>(tone),
                                      contrast, own,      contrast, 0, offset,
                                      contrast, contrast, own,      0, 0,
                                      0,        0,        0,        1, 0});
    // clang-format on
}

void ImageProcessing::vintage(Bitmap& target, double age, double vignette, double noise) {
    // An age of 0.15 leaves 0.85 of the colour; an age of 0.7225 would leave 0.2775 and is held at
    // 0.3.
    const double saturation = std::max(1 - age, MIN_VINTAGE_SATURATION);
    recolor(target, target, ColorMatrix().adjustContrast(0, age, age).adjustSaturation(saturation));
    // Grain and vignette follow the recolouring, so neither is faded by it.
    addGrain(target, noise);
    TextureFilters::apply(TextureFilters::VIGNETTE, target, vignette);
}

void ImageProcessing::wash(Bitmap& target, Rgb color, double opacity) {
    // A single pixel stretched to the picture's width and height gives an even layer without a
    // second full-size bitmap.
    const auto swatch = Bitmap::create({1, 1}, Alpha::Opaque, opaque(color));
    draw(target, *swatch,
         {.transform = QTransform::fromScale(target.width(), target.height()),
          .alpha = opacity,
          .smooth = false});
}

void ImageProcessing::emboss(Bitmap& target) {
    filterChannels(target, imageprocessing::Emboss());
}

void ImageProcessing::invert(Bitmap& target) {
    filterChannels(target, imageprocessing::Invert());
}

void ImageProcessing::autoBrightness(Bitmap& target) {
    filterChannels(target, imageprocessing::LevelsCorrection());
}

void ImageProcessing::autoContrast(Bitmap& target) {
    filterChannels(target, imageprocessing::QuickContrastCorrection(AUTO_CONTRAST_GAIN));
}

void ImageProcessing::fixBlemish(Bitmap& picture, QPointF position, int radius, double strength,
                                 double magnification) {
    const QPoint corner(static_cast<int>(position.x()), static_cast<int>(position.y()));
    // No patch comes back when there is nothing to cover, and the picture is then left alone. The
    // strength is clamped here, so callers may pass one outside 0 to 1.
    if (const auto patch =
            blemishPatch(picture, corner, radius, std::clamp(strength, 0.0, 1.0), magnification))
        draw(picture, *patch,
             {.transform = QTransform::fromTranslate(position.x(), position.y()), .smooth = false});
}

void ImageProcessing::flipBitmap(Bitmap& target, bool vertical, bool horizontal) {
    // Both flags together amount to a half turn.
    mirror(target, Qt::Orientations().setFlag(Qt::Vertical, vertical).setFlag(Qt::Horizontal, horizontal));
}

Ref<Bitmap> ImageProcessing::rotateBy90(int rotateCount, const Bitmap& source) {
    return turned(source, std::max(rotateCount, 0));
}

Ref<Bitmap> ImageProcessing::capSize(const Ref<Bitmap>& bitmap, int maxSize) {
    const QSize size = cappedSize(bitmap->size(), maxSize);
    // The caller gets the same bitmap, not a copy, so drawing into the result would also change
    // the original.
    if (size == bitmap->size())
        return bitmap;
    // The white ground shows through translucent parts, so a shrunken copy is opaque even where
    // the original was not.
    auto capped = Bitmap::create(size, Alpha::Opaque, opaque(WHITE));
    draw(*capped, *resized(*bitmap, size));
    return capped;
}

}
