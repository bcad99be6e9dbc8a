#include "platform/graphics/codecs/JpegWarnings.h"

#include <algorithm>
#include <array>
#include <cstdio>

// libjpeg needs <cstdio> before it, and its list of messages needs its settings before that.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace brimlux::inline platform {
namespace {

using enum JpegWarningEffect;

constexpr std::array WARNINGS{
    // An unknown colour transform in an Adobe marker: libjpeg reads the channels as the usual kind for
    // their count, which is what every writer of such files means.
    JpegWarning{JWRN_ADOBE_XFORM, Benign},
    JpegWarning{JWRN_ARITH_BAD_CODE, LostPixels},
    // A progressive scan that repeats or skips a refinement: its coefficients are garbage.
    JpegWarning{JWRN_BOGUS_PROGRESSION, LostPixels},
    // Stray bytes before a marker. Those at the end of a scan's data are found by the decoder, which looks
    // there before libjpeg reads on.
    JpegWarning{JWRN_EXTRANEOUS_DATA, LostBeforeRestart},
    JpegWarning{JWRN_HIT_MARKER, LostPixels},
    JpegWarning{JWRN_HUFF_BAD_CODE, LostPixels},
    // A later version of the file's own header, whose pixels are read alike.
    JpegWarning{JWRN_JFIF_MAJOR, Benign},
    // Given by libjpeg's own readers of a file that ends early. Ours reads a made-up end marker instead,
    // after which a missing scan or missing data is found for itself.
    JpegWarning{JWRN_JPEG_EOF, LostPixels},
    JpegWarning{JWRN_MUST_RESYNC, LostPixels},
    // A baseline file whose scan claims only some coefficients: the rest would be grey.
    JpegWarning{JWRN_NOT_SEQUENTIAL, LostPixels},
    // Only a decoder that reads past the last row gets it, and ours stops there; were it ever given, the rows
    // would be out of step with the picture.
    JpegWarning{JWRN_TOO_MUCH_DATA, LostPixels},
    // Only the colour profile's reader gives it, and the profile is not read.
    JpegWarning{JWRN_BOGUS_ICC, Benign},
};

}

std::span<const JpegWarning> jpegWarnings() {
    return WARNINGS;
}

JpegWarningEffect effectOfJpegWarning(int code) {
    const auto* warning = std::ranges::find(WARNINGS, code, &JpegWarning::code);
    return warning != WARNINGS.end() ? warning->effect : LostPixels;
}

bool losesPixels(int code, std::span<const int> parameters) {
    switch (effectOfJpegWarning(code)) {
    case LostPixels:
        return true;
    case Benign:
        return false;
    case LostBeforeRestart:
        // The marker follows the count of bytes.
        return parameters.size() < 2 || (parameters[1] >= JPEG_RST0 && parameters[1] <= JPEG_RST0 + 7);
    }
    return true;
}

}
