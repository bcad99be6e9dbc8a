/*
 * Composes the messages of the image errors. A size mismatch names the bitmap first: 640x480
 * against an image of 320x240 ends in "640x480 != 320x240".
 */
#include "imageprocessing/errors/ImageErrors.h"

#include <string>

namespace brimlux::imageprocessing {
namespace {

std::string describe(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}

InvalidImageFormatError::InvalidImageFormatError() : logic_error("Invalid or unknown ImageFormat") {}

InvalidChannelError::InvalidChannelError() : logic_error("Invalid Channel") {}

UnequalDimensionsError::UnequalDimensionsError(QSize bitmapSize, QSize imageSize)
    : logic_error("Dimensions are not equal. " + describe(bitmapSize) + " != " + describe(imageSize)) {}

}
