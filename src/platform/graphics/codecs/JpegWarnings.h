#pragma once

#include <span>

namespace brimlux::inline platform {

/// What one of libjpeg's warnings means for the picture that it goes on to decode.
enum class JpegWarningEffect {
    /// Pixels are missing or wrong where the warning arose: the file is refused.
    LostPixels,
    /// The pixels are sound: the file opens.
    Benign,
};

struct JpegWarning {
    /// libjpeg's message code, `JWRN_...`.
    int code;
    JpegWarningEffect effect;
};

/// Every warning that libjpeg can give, each classed once.
std::span<const JpegWarning> jpegWarnings();

/// The effect of a warning. One that the table does not know, from a later libjpeg, loses pixels.
JpegWarningEffect effectOfJpegWarning(int code);

}
