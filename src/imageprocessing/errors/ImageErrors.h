#pragma once

#include <QSize>

#include <stdexcept>

namespace brimlux::imageprocessing {

/// A format is unknown, or is not one that the operation works on. Like the other errors here it is a
/// mistake of the caller's, thrown before anything has changed.
class InvalidImageFormatError final : public std::logic_error {
public:
    InvalidImageFormatError();
};

/// The image has no plane of that index.
class InvalidChannelError final : public std::logic_error {
public:
    InvalidChannelError();
};

/// A bitmap is not of the image's size.
class UnequalDimensionsError final : public std::logic_error {
public:
    UnequalDimensionsError(QSize bitmapSize, QSize imageSize);
};

}
