#include "platform/graphics/Codecs.h"

#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"
#include "platform/graphics/codecs/DecodeDeadline.h"
#include "platform/graphics/codecs/DecodedRows.h"
#include "platform/graphics/codecs/GifDecoder.h"
#include "platform/graphics/codecs/JpegDecoder.h"
#include "platform/graphics/codecs/PngDecoder.h"
#include "platform/graphics/codecs/WebpDecoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace brimlux::inline platform {
namespace {

/// Enough of a file's first bytes to tell its format.
constexpr qint64 FORMAT_BYTES = 12;
/// What a photograph of `MAX_WHOLE_PIXELS` takes stored raw at 16 bits for each of four channels, and some
/// more for headers and filters. No picture that the app keeps comes in a longer file, so one that is
/// longer is refused before a byte of it is held; and the decoders read no further than they need.
constexpr qint64 MAX_PICTURE_FILE_BYTES = MAX_WHOLE_PIXELS * 8 + (qint64{8} << 20);

/// The format that the file's first bytes name, or nothing.
QByteArray formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

/// The bytes of a WebP file that its RIFF header counts, read no further: anything after them is not the
/// picture's. The count is the file's own word, and a read sets aside all that it is asked for before it
/// reads; so no more is asked for than the file holds, or a piece at a time of a stream, whose length is
/// unknown. A file is read into a buffer of its own length, where `QIODevice::read` would set aside up to
/// twice as much.
QByteArray riffOf(QIODevice& file) {
    constexpr qint64 RIFF_HEADER_BYTES = 8;
    constexpr qint64 PIECE_BYTES = qint64{64} << 10;
    const QByteArray header = file.peek(RIFF_HEADER_BYTES);
    qint64 left = MAX_PICTURE_FILE_BYTES;
    if (header.size() == RIFF_HEADER_BYTES)
        left = std::min(left, qFromLittleEndian<quint32>(header.constData() + 4) + RIFF_HEADER_BYTES);
    if (!file.isSequential()) {
        QByteArray bytes(std::max<qint64>(std::min(left, file.size() - file.pos()), 0), Qt::Uninitialized);
        bytes.truncate(std::max<qint64>(file.read(bytes.data(), bytes.size()), 0));
        return bytes;
    }
    QByteArray bytes;
    while (left > 0) {
        const QByteArray piece = file.read(std::min(left, PIECE_BYTES));
        if (piece.isEmpty())
            break;
        bytes += piece;
        left -= piece.size();
    }
    return bytes;
}

/// What an orientation tag asks: a mirror image or not, then so many quarter turns clockwise.
struct Orientation {
    bool isMirrored = false;
    int quarterTurns = 0;
};

/// The orientation that an Exif tag asks for. Tags outside 1 to 8 are upright.
Orientation orientationOf(std::optional<int> tag) {
    constexpr std::array<Orientation, 9> BY_TAG{{
        {},         // No tag is 0.
        {},         // Upright.
        {true, 0},  // Mirrored.
        {false, 2}, // Upside down.
        {true, 2},  // Mirrored upside down.
        {true, 3},  // Mirrored, then turned a quarter anticlockwise.
        {false, 1}, // Turned a quarter clockwise.
        {true, 1},  // Mirrored, then turned a quarter clockwise.
        {false, 3}, // Turned a quarter anticlockwise.
    }};
    return tag && *tag >= 1 && *tag <= 8 ? BY_TAG.at(static_cast<std::size_t>(*tag)) : Orientation{};
}

Ref<Bitmap> upright(const Ref<Bitmap>& bitmap, Orientation orientation) {
    if (orientation.isMirrored)
        mirror(*bitmap, Qt::Horizontal);
    return orientation.quarterTurns != 0 ? turned(*bitmap, orientation.quarterTurns) : bitmap;
}

/// The size to decode a picture of `stored` pixels at, before it is turned upright.
Result<QSize> sizeToKeep(QSize stored, Orientation orientation, const DecodeOptions& options) {
    if (options.maxPixels && qint64{stored.width()} * stored.height() > *options.maxPixels)
        return Error{"The picture claims more pixels than it may have here"};
    QSize size = options.maxLongSide ? cappedSize(stored, *options.maxLongSide) : stored;
    const auto pixelsIn = [](QSize kept) { return qint64{kept.width()} * kept.height(); };
    if (options.maxKeptPixels && pixelsIn(size) > *options.maxKeptPixels) {
        const double shrink = std::sqrt(static_cast<double>(*options.maxKeptPixels) / pixelsIn(size));
        int longSide = static_cast<int>(std::max(size.width(), size.height()) * shrink);
        size = cappedSize(size, longSide);
        // The square root is rounded; a pixel less on the long side settles it.
        while (pixelsIn(size) > *options.maxKeptPixels && longSide > 1)
            size = cappedSize(size, --longSide);
    }
    if (options.cover && !options.cover->isEmpty()) {
        const QSize cover = orientation.quarterTurns % 2 == 1 ? options.cover->transposed() : *options.cover;
        // Whole numbers, so that the side that binds comes out exactly at the cover's.
        const auto scaledUp = [](qint64 side, qint64 numerator, qint64 denominator) {
            return static_cast<int>(std::max<qint64>((side * numerator + denominator - 1) / denominator, 1));
        };
        const bool widthBinds =
            qint64{cover.width()} * stored.height() >= qint64{cover.height()} * stored.width();
        const QSize covering =
            widthBinds ? QSize(cover.width(), scaledUp(stored.height(), cover.width(), stored.width()))
                       : QSize(scaledUp(stored.width(), cover.height(), stored.height()), cover.height());
        if (covering.width() < size.width())
            size = covering;
    }
    return size;
}

}

Result<Ref<Bitmap>> decodePicture(const QByteArray& bytes, const DecodeOptions& options) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodePicture(buffer, options);
}

Result<Ref<Bitmap>> decodePicture(QIODevice& file, const DecodeOptions& options) {
    const QByteArray format = formatOf(file.peek(FORMAT_BYTES));
    if (format.isEmpty())
        return Error{"The file is not a JPEG, PNG, GIF or WebP picture"};
    if (file.size() > MAX_PICTURE_FILE_BYTES)
        return Error{"The file is larger than any picture that can be opened"};

    const DecodeDeadline deadline;
    // The decoder reads the tag from the header, and tells it here before it reads a pixel; or, for a PNG
    // that holds its Exif chunk after its pixels, once it has read them.
    Orientation orientation;
    const SizeChoice keep(
        [&](QSize stored, std::optional<int> tag) {
            orientation = orientationOf(tag);
            return sizeToKeep(stored, orientation, options);
        },
        [&](int tag) { orientation = orientationOf(tag); });
    using Decoder = Result<Ref<Bitmap>> (*)(QIODevice&, const SizeChoice&);
    constexpr std::array<std::pair<const char*, Decoder>, 4> DECODERS{{
        {"jpeg", decodeJpeg},
        {"png", decodePng},
        {"gif", [](QIODevice& all, const SizeChoice& choice) { return decodeGif(all.readAll(), choice); }},
        {"webp", [](QIODevice& all, const SizeChoice& choice) { return decodeWebp(riffOf(all), choice); }},
    }};
    const auto decoder =
        std::ranges::find_if(DECODERS, [&](const auto& entry) { return format == entry.first; });
    const Result<Ref<Bitmap>> stored = decoder->second(file, keep);
    if (!stored)
        return stored.error();
    return upright(*stored, orientation);
}

Result<QByteArray> encodeJpeg(const Bitmap& bitmap, int quality) {
    // Premultiplied colours are already what shows over black.
    const QImage& image = bitmap.image();
    const QImage overBlack(image.constBits(), image.width(), image.height(), QImage::Format_RGB32);
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(overBlack))
        return Error{writer.errorString()};
    return buffer.data();
}

}
