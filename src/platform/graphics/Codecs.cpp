#include "platform/graphics/Codecs.h"

#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"
#include "platform/graphics/codecs/JpegDecoder.h"
#include "platform/graphics/codecs/PngDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace brimlux::inline platform {
namespace {

/// Qt's name for the format, or nothing. Naming it keeps Qt from trying its other decoders on the file.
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

/// Walks a GIF's blocks to the end of its first frame; Qt's reader passes off part of a frame as success.
bool hasWholeFrame(const QByteArray& gif) {
    constexpr qsizetype SCREEN_FLAGS = 10;
    constexpr qsizetype SCREEN_SIZE = 13;
    constexpr qsizetype FRAME_FLAGS = 9;
    constexpr qsizetype FRAME_HEADER_SIZE = 11;
    constexpr qsizetype EXTENSION_HEADER_SIZE = 2;
    const auto byteAt = [&](qsizetype at) {
        return at < gif.size() ? static_cast<std::uint8_t>(gif[at]) : 0;
    };
    const auto paletteSize = [](int flags) { return (flags & 0x80) != 0 ? 6 << (flags & 7) : 0; };

    qsizetype at = SCREEN_SIZE + paletteSize(byteAt(SCREEN_FLAGS));
    while (byteAt(at) == '!' || byteAt(at) == ',') {
        const bool isFrame = byteAt(at) == ',';
        at += isFrame ? FRAME_HEADER_SIZE + paletteSize(byteAt(at + FRAME_FLAGS)) : EXTENSION_HEADER_SIZE;
        while (byteAt(at) != 0)
            at += 1 + byteAt(at);
        if (isFrame)
            return at < gif.size();
        ++at;
    }
    return false;
}

/// Qt's reader may allocate no more than the pixels of `size`, which the caller has found possible: its GIF
/// reader can otherwise make a picture far larger than the size that it reported.
Result<Ref<Bitmap>> readWithQt(QImageReader& reader, QSize size) {
    constexpr qint64 MIB = 1 << 20;
    const qint64 bytes = qint64{size.width()} * size.height() * qint64{sizeof(Argb)};
    QImageReader::setAllocationLimit(static_cast<int>((bytes + MIB - 1) / MIB));
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return Error{reader.errorString()};
    auto bitmap = Bitmap::fromImage(std::move(image));
    // Qt's GIF reader can leave the unused byte of an opaque pixel at 0, where a bitmap keeps its alpha.
    if (bitmap->isOpaque()) {
        const auto pixels = bitmap->editPixels();
        std::ranges::transform(pixels, pixels.begin(), opaque);
    }
    return bitmap;
}

/// What an orientation tag asks: a mirror image or not, then so many quarter turns clockwise.
struct Orientation {
    bool isMirrored = false;
    int quarterTurns = 0;
};

Orientation orientationOf(QImageIOHandler::Transformations tag) {
    using enum QImageIOHandler::Transformation;
    struct Row {
        QImageIOHandler::Transformation tag;
        Orientation orientation;
    };
    // Qt's flags mirror and flip before they turn; a flip is a mirror image turned by half.
    constexpr std::array ROWS{
        Row{TransformationMirror, {true, 0}},     Row{TransformationRotate180, {false, 2}},
        Row{TransformationFlip, {true, 2}},       Row{TransformationFlipAndRotate90, {true, 3}},
        Row{TransformationRotate90, {false, 1}},  Row{TransformationMirrorAndRotate90, {true, 1}},
        Row{TransformationRotate270, {false, 3}},
    };
    const auto* row = std::ranges::find(ROWS, tag, &Row::tag);
    return row != ROWS.end() ? row->orientation : Orientation{};
}

Ref<Bitmap> upright(const Ref<Bitmap>& bitmap, Orientation orientation) {
    if (orientation.isMirrored)
        mirror(*bitmap, Qt::Horizontal);
    return orientation.quarterTurns != 0 ? turned(*bitmap, orientation.quarterTurns) : bitmap;
}

/// The size to decode a picture of `stored` pixels at, before it is turned upright.
QSize sizeToKeep(QSize stored, Orientation orientation, const DecodeOptions& options) {
    QSize size = options.maxLongSide ? cappedSize(stored, *options.maxLongSide) : stored;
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
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return Error{"Not a JPEG, PNG, GIF or WebP picture"};
    if (format == "gif" && !hasWholeFrame(bytes))
        return Error{"The GIF is cut short"};

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    // Qt reads no orientation from a PNG, yet would read all its chunks before the pixels to find one, with
    // none of the limits that the decoder gives libpng.
    const Orientation orientation = format == "png" ? Orientation{} : orientationOf(reader.transformation());
    const SizeChoice keep = [&](QSize stored) { return sizeToKeep(stored, orientation, options); };
    Result<Ref<Bitmap>> stored = Error{};
    if (format == "jpeg") {
        stored = decodeJpeg(bytes, keep);
    } else if (format == "png") {
        stored = decodePng(bytes, keep);
    } else {
        const QSize fullSize = reader.size();
        if (!Bitmap::isPossibleSize(fullSize))
            return Error{"The picture's header is damaged or claims too many pixels"};
        stored = readWithQt(reader, fullSize);
        if (stored)
            stored = resized(**stored, keep(fullSize));
    }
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
