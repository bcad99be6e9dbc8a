#pragma once

#include <QFlags>
#include <QString>

namespace brimlux::imageprocessing {

/// Which planes an image has. The values are bits, so that `|` makes a set of formats.
enum class ImageFormat { BINARY = 1, GRAYSCALE = 2, RGB = 4, RGBA = 8 };

using ImageFormats = QFlags<ImageFormat>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ImageFormats)

/// The indices of an image's planes.
struct ImageChannel {
    static constexpr int BINARY = 0;
    static constexpr int GRAY = 0;
    static constexpr int RED = 0;
    static constexpr int GREEN = 1;
    static constexpr int BLUE = 2;
    static constexpr int ALPHA = 3;
};

/// Throws `InvalidImageFormatError` for a value that is no format.
[[nodiscard]] int channelCount(ImageFormat format);

[[nodiscard]] QString formatName(ImageFormat format);

}
