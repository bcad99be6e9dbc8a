#pragma once

#include "platform/graphics/Bitmap.h"

#include <QByteArray>

#include <optional>

class QIODevice;

namespace brimlux::inline platform {

/// The pixels of the largest photograph that the app expects from a camera: 24 megapixels as cameras count
/// them, whose sides run to a little over 6000 x 4000.
inline constexpr qint64 PHOTOGRAPH_PIXELS = qint64{24} << 20;

struct DecodeOptions {
    /// Shrinks a larger picture to the size that `cappedSize` gives. It is shrunk while it is read, and is
    /// never held whole at its stored size, but for an interlaced PNG or GIF, a lossless WebP, and the alpha
    /// plane of a lossy WebP, which libwebp holds whole as it decodes.
    std::optional<int> maxLongSide{};
    /// Shrinks a larger picture in the same way, keeping its shape, until it has no more pixels than this.
    std::optional<qint64> maxKeptPixels{};
    /// Shrinks a larger picture, keeping its shape, until it just covers this size once it is upright: for a
    /// picture that will be cut to fit a tile. Both this and `maxLongSide` may be given; the smaller wins.
    std::optional<QSize> cover{};
    /// Refuses a picture stored at more pixels than this before any of them is read: where no sound picture
    /// is larger, so that a small file that claims a huge one costs no time.
    std::optional<qint64> maxPixels{};
};

/// Decodes a JPEG, a PNG, a WebP or the first frame of a GIF, known by its content. Any other format, a
/// truncated or corrupt file, a file longer than any picture that the app keeps, and a header that claims
/// more pixels than a bitmap can hold are errors. The picture is turned and mirrored as the orientation tag
/// of its Exif block asks.
Result<Ref<Bitmap>> decodePicture(const QByteArray& bytes, const DecodeOptions& options = {});

/// The same, read from an open file as the decoder needs it: a JPEG or a PNG a little at a time and no
/// further than its end, a WebP as far as its header counts, a GIF whole.
Result<Ref<Bitmap>> decodePicture(QIODevice& file, const DecodeOptions& options = {});

/// `quality` is 0 to 100. Transparent parts come out over black.
Result<QByteArray> encodeJpeg(const Bitmap& bitmap, int quality);

Result<QByteArray> encodePng(const Bitmap& bitmap);

}
