#pragma once

#include "imageprocessing/core/ImageFormat.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::imageprocessing {

/// A picture of a fixed size and format that is loaded from bitmaps and rendered into them.
class IImage {
public:
    virtual ~IImage() = default;

    [[nodiscard]] virtual QRect rect() const = 0;
    [[nodiscard]] int width() const { return rect().width(); }
    [[nodiscard]] int height() const { return rect().height(); }
    [[nodiscard]] virtual ImageFormat format() const = 0;

    /// Takes the unpremultiplied channels of a bitmap of the same size. An image of one plane takes the blue
    /// channel or, with `convertToGrayscale`, the luminance; a binary one keeps whether that is 128 or more.
    virtual void loadBitmapData(const Bitmap& bitmap, bool convertToGrayscale = false) = 0;

    /// Writes the image to the target's top-left corner. A grey or RGB image leaves the target's alpha alone.
    virtual void render(Bitmap& target) const = 0;

    /// The image as a new bitmap, which is opaque unless the format is RGBA.
    [[nodiscard]] virtual Ref<Bitmap> bitmapData() const = 0;

    /// Outside the image every plane reads 0.
    [[nodiscard]] virtual Argb getPixel32(int x, int y) const = 0;
    [[nodiscard]] Rgb getPixel(int x, int y) const { return rgbOf(getPixel32(x, y)); }

    [[nodiscard]] virtual QString toString() const = 0;
};

}
