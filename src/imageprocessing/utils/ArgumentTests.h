#pragma once

#include "imageprocessing/core/IImage.h"

namespace brimlux::imageprocessing {

/// Guards an operation that needs a bitmap of an image's size, by throwing `UnequalDimensionsError`.
class DimensionTest {
public:
    static void isEqual(const Bitmap& bitmap, const IImage& image);
};

/// Guards an operation that works on some formats only, by throwing `InvalidImageFormatError`.
class FormatTest {
public:
    static void require(const IImage& image, ImageFormats formats);
    static void deny(const IImage& image, ImageFormats formats);
};

}
