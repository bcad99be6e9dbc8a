#include "platform/graphics/Codecs.h"

#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"
#include "platform/graphics/codecs/GifDecoder.h"
#include "platform/graphics/codecs/JpegDecoder.h"
#include "platform/graphics/codecs/PngDecoder.h"
#include "platform/graphics/codecs/WebpDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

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
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return Error{"Not a JPEG, PNG, GIF or WebP picture"};

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    // Qt reads no orientation from a PNG, yet would read all its chunks before the pixels to find one, with
    // none of the limits that the decoder gives libpng.
    const Orientation orientation = format == "png" ? Orientation{} : orientationOf(reader.transformation());
    const SizeChoice keep = [&](QSize stored) { return sizeToKeep(stored, orientation, options); };
    using Decoder = Result<Ref<Bitmap>> (*)(QByteArrayView, const SizeChoice&);
    constexpr std::array<std::pair<const char*, Decoder>, 4> DECODERS{
        {{"jpeg", decodeJpeg}, {"png", decodePng}, {"gif", decodeGif}, {"webp", decodeWebp}}};
    const auto decoder =
        std::ranges::find_if(DECODERS, [&](const auto& entry) { return format == entry.first; });
    const Result<Ref<Bitmap>> stored = decoder->second(bytes, keep);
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
