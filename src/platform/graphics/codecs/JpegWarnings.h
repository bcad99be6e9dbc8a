#pragma once

#include <span>

namespace brimlux::inline platform {

/// What one of libjpeg's warnings means for the picture that it goes on to decode.
enum class JpegWarningEffect {
    /// Pixels are missing or wrong where the warning arose: the file is refused.
    LostPixels,
    /// The pixels are sound: the file opens.
    Benign,
    /// Bytes skipped before a marker. Between segments, where many writers leave them, they cost nothing;
    /// before a restart marker, which lies only inside a scan, they are data that the interval's blocks did
    /// not use, so those blocks were decoded from damaged data.
    LostBeforeRestart,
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

/// Whether the warning of libjpeg's `code`, with its numbers `parameters` (`msg_parm.i`), means lost pixels.
bool losesPixels(int code, std::span<const int> parameters);

}
