/*
 * Gives the plane count and the printable name of a format. A value outside the four cases, such
 * as two formats combined by a cast, makes `channelCount` throw, while `formatName` returns a
 * fallback text so that it can still be printed.
 */
#include "imageprocessing/core/ImageFormat.h"

#include "imageprocessing/errors/ImageErrors.h"

namespace brimlux::imageprocessing {

int channelCount(ImageFormat format) {
    switch (format) {
    case ImageFormat::BINARY:
    case ImageFormat::GRAYSCALE:
        return 1;
    case ImageFormat::RGB:
        return 3;
    case ImageFormat::RGBA:
        return 4;
    }
    throw InvalidImageFormatError();
}

QString formatName(ImageFormat format) {
    switch (format) {
    case ImageFormat::BINARY:
        return "ImageFormat.BINARY";
    case ImageFormat::GRAYSCALE:
        return "ImageFormat.GRAYSCALE";
    case ImageFormat::RGB:
        return "ImageFormat.RGB";
    case ImageFormat::RGBA:
        return "ImageFormat.RGBA";
    }
    return "Unknown";
}

}
