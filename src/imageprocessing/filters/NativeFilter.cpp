/*
 * Filters an image by way of a temporary bitmap, so its planes change only when the result is
 * loaded back.
 */
#include "imageprocessing/filters/NativeFilter.h"

#include "imageprocessing/utils/ArgumentTests.h"

namespace brimlux::imageprocessing {
namespace {

// A gain of 1.2 takes 100 to 120; the alpha row keeps its factor of 1.
constexpr ColorCoefficients colorGain(double gain) {
    // clang-format off
    return {gain, 0,    0,    0, 0,
            0,    gain, 0,    0, 0,
            0,    0,    gain, 0, 0,
            0,    0,    0,    1, 0};
    // clang-format on
}

}

void NativeFilter::apply(Image& image) {
    FormatTest::deny(image, ImageFormat::BINARY);
    const auto bitmap = image.bitmapData();
    filter(*bitmap);
    // The flag gives a grey image the luminance of the result; images with more planes ignore it.
    image.loadBitmapData(*bitmap, true);
}

ColorMatrix::ColorMatrix() : ColorMatrix(colorGain(1)) {}

QuickContrastCorrection::QuickContrastCorrection(double contrast) : ColorMatrix(colorGain(contrast)) {}

}
