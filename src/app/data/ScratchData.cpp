#include "app/data/ScratchData.h"

#include "platform/graphics/Channels.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Files.h"

namespace brimlux::app::ScratchData {
namespace {

constexpr auto ALIAS = "scratch";
constexpr qint64 BYTES_PER_PIXEL = 4;
// The pixels are converted this many at a time as they are written, 256 KiB of bytes, so that the picture's
// bytes never lie in memory whole.
constexpr std::size_t PIXELS_PER_PIECE = std::size_t{1} << 16;
constexpr auto BYTES_PER_PIECE = PIXELS_PER_PIECE * static_cast<std::size_t>(BYTES_PER_PIXEL);
/// The record's bytes besides the pixels: its class, the members' names, the sides and the pixels' length.
/// They take 40; the rest is room.
constexpr qint64 RECORD_BYTES_BESIDES_PIXELS = 256;

}

Result<> write(const QString& path, const Bitmap& picture) {
    const std::span<const std::uint32_t> pixels = picture.pixels();
    // Holds the place of the converted bytes, which are as many as the pixels' own, without copying them. The
    // encoding shares it as a piece of its own, which is written converted.
    const auto standIn = QByteArray::fromRawData(reinterpret_cast<const char*>(pixels.data()),
                                                 static_cast<qsizetype>(pixels.size_bytes()));
    const amf3::Record record{ALIAS,
                              {{"width", picture.width()}, {"height", picture.height()}, {"bytes", standIn}}};
    const Result<QByteArrayList> encoded = amf3::encodeInPieces(record);
    if (!encoded)
        return encoded.error();
    const QByteArrayList& pieces = *encoded;

    std::vector<char> converted(std::min(pixels.size_bytes(), BYTES_PER_PIECE));
    std::size_t numConverted = pixels.size();
    const auto convertNext = [&] {
        const auto run =
            pixels.subspan(numConverted, std::min(PIXELS_PER_PIECE, pixels.size() - numConverted));
        numConverted += run.size();
        const std::span bytes(converted.data(), run.size_bytes());
        toArgbBytes(run, bytes);
        return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    auto piece = pieces.cbegin();
    return replaceFile(path, [&]() -> std::optional<QByteArrayView> {
        if (numConverted < pixels.size())
            return convertNext();
        if (piece == pieces.cend())
            return std::nullopt;
        const QByteArray& next = *piece++;
        if (next.constData() != standIn.constData())
            return QByteArrayView(next);
        numConverted = 0;
        return convertNext();
    });
}

Result<Ref<Bitmap>> read(const QString& path, int maxSide) {
    const qint64 maxPixelBytes = BYTES_PER_PIXEL * maxSide * maxSide;
    const Result<QByteArray> content = readFile(path, maxPixelBytes + RECORD_BYTES_BESIDES_PIXELS);
    const Result<amf3::Value> stored = content ? amf3::decode(*content) : content.error();
    if (!stored)
        return stored.error();
    const auto* record = stored->as<amf3::Record>();
    if (!record || record->alias != ALIAS)
        return Error{"Not a scratch record"};

    const QSize size((*record)["width"].toInt().value_or(-1), (*record)["height"].toInt().value_or(-1));
    const amf3::Value pixels = (*record)["bytes"];
    const auto* bytes = pixels.as<QByteArray>();
    if (size.width() > maxSide || size.height() > maxSide)
        return Error{"The scratch record's picture is larger than any that is kept"};
    if (!bytes || !Bitmap::isPossibleSize(size) ||
        bytes->size() != BYTES_PER_PIXEL * size.width() * size.height())
        return Error{"The scratch record's size and bytes disagree"};
    return fromArgbBytes(size, *bytes);
}

}
