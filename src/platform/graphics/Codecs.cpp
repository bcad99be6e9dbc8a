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

Ref<Bitmap> upright(const Ref<Bitmap>& bitmap, QImageIOHandler::Transformations tag) {
    constexpr std::array CLOCKWISE_TURNS{QImageIOHandler::TransformationRotate90,
                                         QImageIOHandler::TransformationRotate180,
                                         QImageIOHandler::TransformationRotate270};
    for (int quarterTurns = 1; const auto turn : CLOCKWISE_TURNS) {
        if (tag == turn)
            return turned(*bitmap, quarterTurns);
        ++quarterTurns;
    }
    return bitmap;
}

/// The size to decode a picture of `stored` pixels at, before it is turned upright.
QSize sizeToKeep(QSize stored, QImageIOHandler::Transformations tag, const DecodeOptions& options) {
    QSize size = options.maxLongSide ? cappedSize(stored, *options.maxLongSide) : stored;
    if (options.cover && !options.cover->isEmpty()) {
        const bool quarterTurn =
            tag == QImageIOHandler::TransformationRotate90 || tag == QImageIOHandler::TransformationRotate270;
        const QSize cover = quarterTurn ? options.cover->transposed() : *options.cover;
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
    const auto tag = reader.transformation();
    const SizeChoice keep = [&](QSize stored) { return sizeToKeep(stored, tag, options); };
    using Decoder = Result<Ref<Bitmap>> (*)(QByteArrayView, const SizeChoice&);
    constexpr std::array<std::pair<const char*, Decoder>, 4> DECODERS{
        {{"jpeg", decodeJpeg}, {"png", decodePng}, {"gif", decodeGif}, {"webp", decodeWebp}}};
    const auto decoder =
        std::ranges::find_if(DECODERS, [&](const auto& entry) { return format == entry.first; });
    const Result<Ref<Bitmap>> stored = decoder->second(bytes, keep);
    if (!stored)
        return stored.error();
    return upright(*stored, tag);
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
