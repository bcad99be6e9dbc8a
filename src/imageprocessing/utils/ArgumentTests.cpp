/*
 * Checks arguments up front and throws before the caller goes on.
 */
#include "imageprocessing/utils/ArgumentTests.h"

#include "imageprocessing/errors/ImageErrors.h"

namespace brimlux::imageprocessing {

void DimensionTest::isEqual(const Bitmap& bitmap, const IImage& image) {
    if (bitmap.size() != image.rect().size())
        throw UnequalDimensionsError(bitmap.size(), image.rect().size());
}

void FormatTest::require(const IImage& image, ImageFormats formats) {
    if (!formats.testFlag(image.format()))
        throw InvalidImageFormatError();
}

void FormatTest::deny(const IImage& image, ImageFormats formats) {
    // Denying is requiring the complement: without the `BINARY` bit, the flags of the other three
    // formats remain set and pass.
    require(image, ~formats);
}

}
