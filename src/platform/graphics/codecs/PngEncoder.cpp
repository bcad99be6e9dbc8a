/*
 * Encodes a bitmap as a PNG by cutting its rows into slices that are filtered and deflated
 * independently, so that bands of them can be worked on at once. Each slice becomes an IDAT chunk
 * with a checksum of its uncompressed bytes. The slices are then joined in order between a zlib
 * header and the combined checksum, which makes them one zlib stream.
 */
#include "platform/graphics/Codecs.h"
#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/ChannelRows.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace brimlux::inline platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr QByteArrayView SIGNATURE = "\x89PNG\r\n\x1A\n";
// Written by hand, since the slices are raw deflate data with no header of their own.
constexpr QByteArrayView ZLIB_HEADER = "\x78\x5E";
constexpr char BITS_PER_CHANNEL = 8;
constexpr char TRUECOLOR = 2;
constexpr char TRUECOLOR_WITH_ALPHA = 6;
constexpr std::uint8_t PAETH_FILTER = 4;
constexpr int COMPRESSION_LEVEL = 4;
constexpr int MEMORY_LEVEL = 8;
/// Slices are of a fixed size, so that the file does not depend on the number of cores.
constexpr int SLICE_PIXELS = 64 * 1024;

/// Some rows, compressed on their own. Each ends on a byte boundary, so together they are one stream.
struct Slice {
    /// Empty after a failure.
    QByteArray chunk;
    uLong checksum = 0;
    z_off_t rawSize = 0;
};

QByteArray bigEndian(std::uint32_t value) {
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts `data` alone, but the CRC covers the type as well. Even an empty chunk
// therefore takes 12 bytes.
QByteArray chunk(QByteArrayView type, QByteArrayView data) {
    const QByteArray body = type.toByteArray().append(data);
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.constData()), body.size()));
}

/// Writes row `y` as red, green, blue and perhaps alpha, after the pixel of zeros that `samples` starts with.
void unpackRow(Bytes& samples, const Bitmap& bitmap, int y) {
    const kernels::ConstRow row = kernels::Rows(bitmap.pixels(), bitmap.width())[y];
    const bool hasAlpha = !bitmap.isOpaque();
    std::uint8_t* next = &samples[hasAlpha ? 4 : 3];
    for (const std::uint32_t pixel : row) {
        // PNG stores straight colour, while a bitmap with alpha holds it premultiplied.
        const Argb color = hasAlpha ? qUnpremultiply(pixel) : pixel;
        *next++ = redOf(color);
        *next++ = greenOf(color);
        *next++ = blueOf(color);
        if (hasAlpha)
            *next++ = alphaOf(color);
    }
}

Bytes filteredRows(const Bitmap& bitmap, int begin, int end) {
    const std::size_t pixelSize = bitmap.isOpaque() ? 3 : 4;
    const std::size_t rowSize = pixelSize * bitmap.width();
    Bytes above(pixelSize + rowSize);
    Bytes current(above.size());
    // The filter predicts from the row above, which for a later slice lies in the one before. It
    // is unpacked again here, so no slice waits for another; above the picture's first row the
    // zeros stand.
    if (begin > 0)
        unpackRow(above, bitmap, begin - 1);

    Bytes filtered((1 + rowSize) * (end - begin));
    for (int y = begin; y < end; ++y) {
        const auto row = std::span(filtered).subspan((1 + rowSize) * (y - begin), 1 + rowSize);
        row[0] = PAETH_FILTER;
        unpackRow(current, bitmap, y);
        kernels::paethRow(row.subspan(1), current, above);
        // The row just filtered is the next one's `above`. Both buffers keep their leading zero
        // pixel, as `unpackRow` writes after it.
        std::swap(current, above);
    }
    return filtered;
}

Slice compress(Bytes raw, bool isLast) {
    // A sync flush appends an empty stored block after the data.
    constexpr uLong FLUSH_MARKER_ROOM = 16;
    z_stream stream{};
    if (deflateInit2(&stream, COMPRESSION_LEVEL, Z_DEFLATED, -MAX_WBITS, MEMORY_LEVEL, Z_FILTERED) != Z_OK)
        return {};
    Bytes packed(deflateBound(&stream, raw.size()) + FLUSH_MARKER_ROOM);
    stream.next_in = raw.data();
    stream.avail_in = raw.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    // Only the last slice may mark the end of the deflate stream. The others flush to a byte
    // boundary, so the next can be appended directly.
    const int status = deflate(&stream, isLast ? Z_FINISH : Z_SYNC_FLUSH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != (isLast ? Z_STREAM_END : Z_OK))
        return {};
    return {chunk("IDAT", packed), adler32_z(adler32(0, nullptr, 0), raw.data(), raw.size()),
            std::ssize(raw)};
}

QByteArray header(const Bitmap& bitmap) {
    constexpr int METHOD_FIELDS = 3;
    return bigEndian(bitmap.width())
        .append(bigEndian(bitmap.height()))
        .append(BITS_PER_CHANNEL)
        .append(bitmap.isOpaque() ? TRUECOLOR : TRUECOLOR_WITH_ALPHA)
        .append(METHOD_FIELDS, '\0');
}

}

Result<QByteArray> encodePng(const Bitmap& bitmap) {
    const int height = bitmap.height();
    const int sliceHeight = std::max(SLICE_PIXELS / bitmap.width(), 1);
    // Rounded up: a picture 1000 wide and 200 high has 65 rows to a slice and (200 + 64) / 65 = 4
    // slices, the last of 5 rows.
    const int sliceCount = (height + sliceHeight - 1) / sliceHeight;
    std::vector<Slice> slices(sliceCount);
    kernels::forEachBand(sliceCount, SLICE_PIXELS, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const int bottom = std::min((i + 1) * sliceHeight, height);
            // Each index writes only its own element, so bands share nothing that changes.
            slices[i] = compress(filteredRows(bitmap, i * sliceHeight, bottom), bottom == height);
        }
    });

    QByteArray file = SIGNATURE.toByteArray() + chunk("IHDR", header(bitmap)) + chunk("IDAT", ZLIB_HEADER);
    uLong checksum = adler32(0, nullptr, 0);
    for (const Slice& slice : slices) {
        if (slice.chunk.isEmpty())
            return Error{"Cannot compress the picture"};
        file += slice.chunk;
        // Combining depends on order and on each slice's uncompressed length.
        checksum = adler32_combine(checksum, slice.checksum, slice.rawSize);
    }
    file += chunk("IDAT", bigEndian(checksum)) + chunk("IEND", {});
    return file;
}

}
