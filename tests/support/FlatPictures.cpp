#include "support/FlatPictures.h"

#include <QtEndian>

#include <gif_lib.h>
#include <zlib.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace brimlux::test {
namespace {

constexpr char GREY = '\x80';

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(sizeof value, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian(quint32 value) {
    QByteArray bytes(sizeof value, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

void appendChunk(QByteArray& png, const QByteArray& type, const QByteArray& data) {
    const QByteArray typed = type + data;
    png += bigEndian(data.size()) + typed +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
}

/// Packs the bits of each value from its lowest up, as WebP's lossless format reads them.
class LowBitsFirst {
public:
    void put(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit, ++numBits_) {
            if (numBits_ % 8 == 0)
                bytes_.append('\0');
            if (((value >> bit) & 1U) != 0)
                bytes_.back() = static_cast<char>(bytes_.back() | (1 << (numBits_ % 8)));
        }
    }
    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    int numBits_ = 0;
};

/// Packs the bits of each value from its highest down, as a JPEG scan holds them, with a zero byte after each
/// 0xFF so that none reads as a marker.
class HighBitsFirst {
public:
    explicit HighBitsFirst(QByteArray& out) : out_(out) {}

    void put(std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            pending_ = static_cast<std::uint8_t>(pending_ << 1 | ((value >> bit) & 1U));
            if (++numPending_ == 8)
                flushByte();
        }
    }
    /// Fills the last byte with ones, as the format asks.
    void finish() {
        while (numPending_ != 0)
            put(1, 1);
    }

private:
    void flushByte() {
        out_.append(static_cast<char>(pending_));
        if (pending_ == 0xFF)
            out_.append('\0');
        pending_ = 0;
        numPending_ = 0;
    }

    QByteArray& out_;
    std::uint8_t pending_ = 0;
    int numPending_ = 0;
};

QByteArray marker(std::uint8_t code, const QByteArray& content) {
    QByteArray segment("\xFF");
    segment.append(static_cast<char>(code));
    const auto length = static_cast<std::uint16_t>(content.size() + 2);
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    return segment + content;
}

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

QByteArray sixteenBits(int value) {
    return bytesOf({value >> 8, value & 0xFF});
}

}

QByteArray flatPng(QSize size, std::optional<int> numRows) {
    // Eight bits of red, green and blue; the standard compression and filters; no interlacing.
    constexpr QByteArrayView FORMAT("\x08\x02\x00\x00\x00", 5);
    const QByteArray header = bigEndian(size.width()) + bigEndian(size.height()) + FORMAT.toByteArray();
    // Each row starts with its filter: none.
    QByteArray row(1 + qsizetype{size.width()} * 3, GREY);
    row[0] = 0;
    QByteArray compressed;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::array<Bytef, 1 << 16> out{};
    const int count = numRows.value_or(size.height());
    for (int index = 0; index <= count; ++index) {
        const bool isLast = index == count;
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = isLast ? 0 : row.size();
        do {
            stream.next_out = out.data();
            stream.avail_out = out.size();
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    QByteArray png("\x89PNG\r\n\x1A\n");
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}

// libwebp's encoder would want every pixel in memory, a gibibyte for the largest, so the bytes are written
// here. With a single symbol in each of its prefix codes, a code takes no bits and neither does a pixel.
namespace {

constexpr std::uint32_t OPAQUE = 0xFF;

void putWebpHeader(LowBitsFirst& bits, QSize size) {
    constexpr std::uint32_t SIGNATURE = 0x2F;
    constexpr int SIDE_BITS = 14;
    constexpr int VERSION_BITS = 3;
    bits.put(SIGNATURE, 8);
    bits.put(size.width() - 1, SIDE_BITS);
    bits.put(size.height() - 1, SIDE_BITS);
    bits.put(0, 1); // no alpha
    bits.put(0, VERSION_BITS);
}

QByteArray webpOfStream(QByteArray stream) {
    const auto streamSize = static_cast<quint32>(stream.size());
    if (stream.size() % 2 != 0)
        stream.append('\0');
    const QByteArray chunks = "WEBPVP8L" + littleEndian(streamSize) + stream;
    return "RIFF" + littleEndian(chunks.size()) + chunks;
}

/// A "simple" prefix code of one symbol, which takes no bits.
void putOneSymbolCode(LowBitsFirst& bits, std::uint32_t symbol) {
    bits.put(1, 1);
    bits.put(0, 1);
    const bool isWide = symbol > 1;
    bits.put(isWide ? 1 : 0, 1);
    bits.put(symbol, isWide ? 8 : 1);
}

/// A "normal" prefix code that gives each of the 256 literals 8 bits and no other symbol any: its code-length
/// code has the one length 8, so each of the 256 lengths read takes no bits.
void putEightBitCode(LowBitsFirst& bits, int alphabet) {
    constexpr int LENGTH_8_AT = 11; // in the order that the code-length code's lengths are stored
    bits.put(0, 1);
    bits.put(LENGTH_8_AT + 1 - 4, 4);
    for (int index = 0; index <= LENGTH_8_AT; ++index)
        bits.put(index == LENGTH_8_AT ? 1 : 0, 3);
    const bool hasMore = alphabet > 256;
    bits.put(hasMore ? 1 : 0, 1);
    if (hasMore) {
        // Only 256 lengths are read; the rest are 0. Their count less 2, in 2 + 2 x 3 bits.
        bits.put(3, 3);
        bits.put(256 - 2, 8);
    }
}

/// The code word of an eight-bit symbol of `putEightBitCode`, as it is read: from its highest bit.
std::uint32_t eightBitWord(std::uint32_t symbol) {
    std::uint32_t word = 0;
    for (int bit = 0; bit < 8; ++bit)
        word |= ((symbol >> bit) & 1U) << (7 - bit);
    return word;
}

}

QByteArray groupedLosslessStream(QSize size, int numGroups) {
    constexpr int TILE_BITS = 2;
    constexpr int GREEN_ALPHABET = 256 + 24;
    LowBitsFirst bits;
    bits.put(0, 1); // no transform
    bits.put(0, 1); // no colour cache
    bits.put(1, 1); // an entropy image
    bits.put(TILE_BITS - 2, 3);
    const int numTiles = ((size.width() + 3) >> TILE_BITS) * ((size.height() + 3) >> TILE_BITS);
    // The entropy image, of its own colour cache and five codes, holds each group in its red and green.
    bits.put(0, 1);
    putEightBitCode(bits, GREEN_ALPHABET);
    putEightBitCode(bits, 256);
    for (int code = 0; code < 3; ++code)
        putOneSymbolCode(bits, 0);
    for (int tile = 0; tile < numTiles; ++tile) {
        const auto group = static_cast<std::uint32_t>(tile % numGroups);
        bits.put(eightBitWord(group & 0xFF), 8);
        bits.put(eightBitWord(group >> 8), 8);
    }
    for (int group = 0; group < numGroups; ++group) {
        for (const std::uint32_t symbol : {static_cast<std::uint32_t>(group % 256), std::uint32_t{0x80},
                                           std::uint32_t{0x80}, OPAQUE, std::uint32_t{0}})
            putOneSymbolCode(bits, symbol);
    }
    return bits.bytes();
}

QByteArray groupedWebp(QSize size, int numGroups) {
    LowBitsFirst header;
    putWebpHeader(header, size);
    return webpOfStream(header.bytes() + groupedLosslessStream(size, numGroups));
}

QByteArray flatWebp(QSize size) {
    LowBitsFirst bits;
    putWebpHeader(bits, size);
    bits.put(0, 1); // no transform
    bits.put(0, 1); // no colour cache
    bits.put(0, 1); // one set of prefix codes for the whole picture
    // Green, red, blue and alpha, each a "simple" code of one eight-bit symbol.
    for (const std::uint32_t symbol :
         {std::uint32_t{0x80}, std::uint32_t{0x80}, std::uint32_t{0x80}, OPAQUE}) {
        bits.put(0b101, 3);
        bits.put(symbol, 8);
    }
    // The distances, never used: one one-bit symbol, 0.
    bits.put(0b001, 3);
    bits.put(0, 1);

    return webpOfStream(bits.bytes());
}

QByteArray flatGif(QSize size) {
    QByteArray gif;
    const auto write = [](GifFileType* file, const GifByteType* bytes, int count) {
        static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
        return count;
    };
    int error = 0;
    GifFileType* file = EGifOpen(&gif, write, &error);
    const std::array colours{GifColorType{0x80, 0x80, 0x80}, GifColorType{0, 0, 0}};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(
        GifMakeMapObject(colours.size(), colours.data()), GifFreeMapObject);
    bool isWritten = file != nullptr &&
                     EGifPutScreenDesc(file, size.width(), size.height(), 1, 0, palette.get()) == GIF_OK &&
                     EGifPutImageDesc(file, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(size.width()), 0);
    for (int y = 0; isWritten && y < size.height(); ++y)
        isWritten = EGifPutLine(file, row.data(), size.width()) == GIF_OK;
    if (file != nullptr && EGifCloseFile(file, &error) != GIF_OK)
        isWritten = false;
    return isWritten ? gif : QByteArray();
}

// libjpeg's encoder keeps every coefficient of a progressive picture, hundreds of megabytes for the largest,
// so the bytes are written here. A zero DC difference costs one bit a block; the AC coefficients are runs of
// empty blocks, up to 32767 to a symbol.
QByteArray flatProgressiveJpeg(QSize size, int acRounds) {
    constexpr int LUMA = 1;
    constexpr int LUMA_SAMPLING = 0x22;
    constexpr int CHROMA_SAMPLING = 0x11;
    constexpr int BLOCK = 8;
    constexpr int NUM_RUN_SYMBOLS = 15;
    constexpr int RUN_CODE_BITS = 4;
    constexpr qint64 LONGEST_RUN = 32767;
    // The blocks across a side of a component that has `share` samples to every two pixels; with a share of
    // 1, also the units of 16 x 16 pixels, each of four blocks of luma and one of each chroma.
    const auto blocks = [](int side, int share) { return (side * share + 2 * BLOCK - 1) / (2 * BLOCK); };

    QByteArray jpeg("\xFF\xD8");
    jpeg += marker(0xDB, QByteArray(1, 0) + QByteArray(64, 1));
    jpeg +=
        marker(0xC2, bytesOf({8}) + sixteenBits(size.height()) + sixteenBits(size.width()) +
                         bytesOf({3, LUMA, LUMA_SAMPLING, 0, 2, CHROMA_SAMPLING, 0, 3, CHROMA_SAMPLING, 0}));
    // The DC table's one code, 0, stands for a difference of nothing. The AC table's fifteen codes of four
    // bits, in order, stand for the runs of 1, 2 to 3, and so on to 16384 to 32767 empty blocks.
    QByteArray dcTable = bytesOf({0x00, 1}) + QByteArray(15, 0) + bytesOf({0});
    QByteArray acTable = bytesOf({0x10, 0, 0, 0, NUM_RUN_SYMBOLS}) + QByteArray(12, 0);
    for (int symbol = 0; symbol < NUM_RUN_SYMBOLS; ++symbol)
        acTable.append(static_cast<char>(symbol << 4));
    jpeg += marker(0xC4, dcTable + acTable);

    jpeg += marker(0xDA, bytesOf({3, 1, 0, 2, 0, 3, 0, 0, 0, 0}));
    const qint64 numUnits = qint64{blocks(size.width(), 1)} * blocks(size.height(), 1);
    HighBitsFirst dc(jpeg);
    for (qint64 unit = 0; unit < numUnits * 6; ++unit)
        dc.put(0, 1);
    dc.finish();

    for (int scan = 0; scan < 3 * acRounds; ++scan) {
        const int component = scan % 3 + 1;
        jpeg += marker(0xDA, bytesOf({1, component, 0, 1, 63, 0}));
        const int share = component == LUMA ? 2 : 1;
        qint64 left = qint64{blocks(size.width(), share)} * blocks(size.height(), share);
        HighBitsFirst ac(jpeg);
        while (left > 0) {
            const auto run = static_cast<std::uint32_t>(std::min<qint64>(left, LONGEST_RUN));
            const int extraBits = std::bit_width(run) - 1;
            ac.put(extraBits, RUN_CODE_BITS);
            ac.put(run - (1U << extraBits), extraBits);
            left -= run;
        }
        ac.finish();
    }
    return jpeg + "\xFF\xD9";
}

}
