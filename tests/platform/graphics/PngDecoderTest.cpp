#include "platform/graphics/Codecs.h"
#include "platform/graphics/KernelTest.h"

#include <QtEndian>

#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

#include <random>

namespace brimlux::kerneltest {
namespace {

/// How a test PNG is stored. Samples are given at the file's bit depth.
struct PngKind {
    int colorType;
    int bitDepth;
    bool isInterlaced = false;
    /// The transparent colour key of a grey or colour picture, or the alpha of each palette entry.
    std::vector<png_uint_16> key{};
};

int channelsOf(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

/// A palette of as many entries as the depth allows: entry i is (i, 255 - i, 7 i) in 8 bits.
std::vector<png_color> paletteOf(int bitDepth) {
    std::vector<png_color> palette(std::size_t{1} << bitDepth);
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(7 * i)};
    return palette;
}

/// Writes a PNG through libpng; `fill(y, row)` packs each row as the file stores it.
QByteArray pngOfRows(QSize size, const PngKind& kind,
                     const std::function<void(int, std::vector<png_byte>&)>& fill) {
    QByteArray file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(writer))
                ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
        },
        nullptr);
    png_set_IHDR(png, info, size.width(), size.height(), kind.bitDepth, kind.colorType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const auto palette = paletteOf(kind.colorType == PNG_COLOR_TYPE_PALETTE ? kind.bitDepth : 0);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    std::vector<png_byte> alphas(kind.key.begin(), kind.key.end());
    png_color_16 key{};
    if (kind.key.size() == 1)
        key.gray = kind.key[0];
    if (kind.key.size() == 3)
        std::tie(key.red, key.green, key.blue) = std::tuple(kind.key[0], kind.key[1], kind.key[2]);
    if (!kind.key.empty())
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), &key);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);

    std::vector<png_byte> row(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.height(); ++y) {
            fill(y, row);
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// The same with `sample(x, y, channel)` giving each sample.
QByteArray pngOf(QSize size, const PngKind& kind, const std::function<unsigned(int, int, int)>& sample) {
    const int channels = channelsOf(kind.colorType);
    return pngOfRows(size, kind, [&](int y, std::vector<png_byte>& row) {
        std::ranges::fill(row, 0);
        for (int x = 0, at = 0; x < size.width(); ++x) {
            for (int channel = 0; channel < channels; ++channel, at += kind.bitDepth) {
                const unsigned value = sample(x, y, channel);
                if (kind.bitDepth == 16) {
                    row[at / 8] = static_cast<png_byte>(value >> 8);
                    row[at / 8 + 1] = static_cast<png_byte>(value);
                } else {
                    row[at / 8] |= static_cast<png_byte>(value << (8 - kind.bitDepth - at % 8));
                }
            }
        }
    });
}

/// Random samples, the same for the same place.
unsigned randomSample(int x, int y, int channel, int bitDepth) {
    std::minstd_rand random(static_cast<unsigned>(((y * 977 + x) * 5 + channel) * 31 + bitDepth));
    random.discard(2);
    return random() & ((1U << bitDepth) - 1);
}

/// 16 bits to 8, rounded.
int eightBitsOf(unsigned sample) {
    return static_cast<int>((sample * 255 + 32767) / 65535);
}

TEST(PngDecoder, MakesColourKeysTransparentAndRoundsSixteenBits) {
    struct Case {
        const char* name;
        PngKind kind;
        /// Three pixels' samples, the first of them the key's.
        std::vector<std::vector<unsigned>> samples;
        std::vector<Argb> expected;
    };
    const std::vector<Case> cases{
        {"16-bit colour",
         {PNG_COLOR_TYPE_RGB, 16, false, {0x1234, 0x5678, 0x9ABC}},
         {{0x1234, 0x5678, 0x9ABC}, {0x12FF, 0x5678, 0x9ABC}, {0xFFFF, 0, 0x8080}},
         {TRANSPARENT, packArgb(255, eightBitsOf(0x12FF), eightBitsOf(0x5678), eightBitsOf(0x9ABC)),
          packArgb(255, 255, 0, 128)}},
        {"16-bit grey",
         {PNG_COLOR_TYPE_GRAY, 16, false, {0x1234}},
         {{0x1234}, {0x12FF}, {0x8080}},
         {TRANSPARENT, packArgb(255, 19, 19, 19), packArgb(255, 128, 128, 128)}},
        {"8-bit colour",
         {PNG_COLOR_TYPE_RGB, 8, false, {10, 20, 30}},
         {{10, 20, 30}, {10, 20, 31}, {255, 255, 255}},
         {TRANSPARENT, packArgb(255, 10, 20, 31), packArgb(255, 255, 255, 255)}},
        {"2-bit grey",
         {PNG_COLOR_TYPE_GRAY, 2, false, {1}},
         {{1}, {2}, {3}},
         {TRANSPARENT, packArgb(255, 170, 170, 170), packArgb(255, 255, 255, 255)}},
        {"palette",
         {PNG_COLOR_TYPE_PALETTE, 8, false, {0, 128}},
         {{0}, {200}, {1}},
         {TRANSPARENT, packArgb(255, 200, 55, 1400 % 256), qPremultiply(qRgba(1, 254, 7, 128))}},
    };
    for (const Case& test : cases) {
        const QByteArray file =
            pngOf({3, 1}, test.kind, [&](int x, int, int channel) { return test.samples[x][channel]; });
        const auto picture = decoded(file);
        EXPECT_FALSE(picture->isOpaque()) << test.name;
        EXPECT_THAT(picture->pixels(), testing::ElementsAreArray(test.expected)) << test.name;
    }
}

TEST(PngDecoder, ReadsEveryDepthOfEveryKindAsQtDoes) {
    const std::vector<std::pair<int, std::vector<int>>> kinds{
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}}, {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
        {PNG_COLOR_TYPE_RGB, {8, 16}},           {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
        {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}},
    };
    for (const auto& [colorType, depths] : kinds) {
        for (const int depth : depths) {
            const QByteArray file = pngOf({13, 7}, {colorType, depth}, [&](int x, int y, int channel) {
                return randomSample(x, y, channel, depth);
            });
            const auto byQt = Bitmap::fromImage(QImage::fromData(file, "png"));
            const auto ours = decoded(file);
            EXPECT_EQ(ours->isOpaque(), byQt->isOpaque()) << colorType << " " << depth;
            if (depth == 16)
                EXPECT_TRUE(matches(*ours, [&](int x, int y) { return levelsAt(*byQt, x, y); }));
            else
                EXPECT_TRUE(std::ranges::equal(ours->pixels(), byQt->pixels())) << colorType << " " << depth;
        }
    }
}

TEST(PngDecoder, ReadsAnInterlacedFileAsItsPlainTwin) {
    const std::vector<PngKind> kinds{
        {PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {PNG_COLOR_TYPE_PALETTE, 4, false, {0, 100, 200}},
        {PNG_COLOR_TYPE_GRAY, 16, false, {0x0101}},
    };
    for (PngKind kind : kinds) {
        const auto sample = [&](int x, int y, int channel) {
            return randomSample(x, y, channel, kind.bitDepth);
        };
        const QByteArray plain = pngOf({37, 23}, kind, sample);
        kind.isInterlaced = true;
        const QByteArray interlaced = pngOf({37, 23}, kind, sample);
        EXPECT_NE(plain, interlaced);
        for (const DecodeOptions& options : {DecodeOptions{}, DecodeOptions{.maxLongSide = 10}}) {
            const auto twin = decoded(plain, options);
            EXPECT_TRUE(std::ranges::equal(decoded(interlaced, options)->pixels(), twin->pixels()))
                << kind.colorType << " " << kind.bitDepth << " at " << twin->width();
        }
    }
}

TEST(PngDecoder, ShrinksAHugePictureWhileReadingItAndNeverHoldsItWhole) {
    constexpr int SIDE = 16'000;
    constexpr long WHOLE_MIB = (long{SIDE} * SIDE * 4) >> 20;
    // White in the top left quarter, black elsewhere.
    const QByteArray file =
        pngOfRows({SIDE, SIDE}, {PNG_COLOR_TYPE_GRAY, 1}, [](int y, std::vector<png_byte>& row) {
            std::ranges::fill(row, 0);
            if (y < SIDE / 2)
                std::fill_n(row.begin(), SIDE / 2 / 8, 0xFF);
        });

    Ref<Bitmap> picture;
    const long growth = peakGrowthOf([&] { picture = decoded(file, {.maxLongSide = 2048}); });
    EXPECT_EQ(picture->size(), QSize(2048, 2048));
    EXPECT_EQ(picture->pixel(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(picture->pixel(1023, 1023), 0xFFFFFFFF);
    EXPECT_EQ(picture->pixel(1024, 1023), 0xFF000000);
    EXPECT_EQ(picture->pixel(2047, 2047), 0xFF000000);
    EXPECT_LT(growth, WHOLE_MIB / 4) << "the peak grew by so many MiB";
}

TEST(PngDecoder, ShrinksAnInterlacedFileOnlyWhereItCanBeHeldWhole) {
    const auto stripes = [](int y, std::vector<png_byte>& row) {
        std::ranges::fill(row, y % 2 == 0 ? 0xFF : 0);
    };
    PngKind kind{PNG_COLOR_TYPE_GRAY, 1, true};
    EXPECT_FALSE(decodePicture(pngOfRows({6000, 4500}, kind, stripes), {.maxLongSide = 2048}));
    const auto photograph = decoded(pngOfRows({6000, 4000}, kind, stripes), {.maxLongSide = 3000});
    EXPECT_EQ(photograph->pixel(2999, 1999), 0xFF808080);
}

/// `file` with a chunk of `kind` put in after its header, or else before its end chunk, whose length field
/// says `claimed`.
QByteArray withChunk(QByteArray file, const char* kind, const QByteArray& data, quint32 claimed,
                     bool isAfterPixels = false) {
    constexpr qsizetype AFTER_HEADER = 8 + 25;
    constexpr qsizetype END_CHUNK = 12;
    QByteArray chunk(4, 0);
    qToBigEndian(claimed, chunk.data());
    chunk += kind + data;
    QByteArray crc(4, 0);
    qToBigEndian(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                                            static_cast<uInt>(chunk.size() - 4))),
                 crc.data());
    return file.insert(isAfterPixels ? file.size() - END_CHUNK : AFTER_HEADER, chunk + crc);
}

TEST(PngDecoder, SkipsTheChunksItIgnoresWithoutAllocatingWhatTheyClaim) {
    const QByteArray sound = pngOf({3, 2}, {PNG_COLOR_TYPE_GRAY, 8}, [](int x, int, int) { return 60 * x; });
    struct Case {
        const char* kind;
        quint32 claimed;
    };
    // A file of 112 bytes whose chunk claims a gigabyte or two.
    for (const auto& [kind, claimed] :
         {Case{"tEXt", 1'000'000'000}, Case{"sPLT", 0x7FFF'FFFF}, Case{"zTXt", 1'000'000'000},
          Case{"iCCP", 0x7FFF'FFFF}, Case{"eXIf", 1'000'000'000}}) {
        const QByteArray file =
            withChunk(sound.first(33), kind, "k\0" + QByteArray(40, 'x'), claimed).leftJustified(112, '\0');
        bool refused = false;
        const long growth = peakGrowthOf([&] { refused = !decodePicture(file); });
        EXPECT_TRUE(refused) << kind;
        EXPECT_LT(growth, 16) << kind;
    }
    // What a chunk that holds more than libpng would allocate holds is skipped.
    const QByteArray longText = "k\0" + QByteArray(3 << 20, 'x');
    for (const char* kind : {"tEXt", "eXIf"}) {
        const auto picture = decoded(withChunk(sound, kind, longText, longText.size()));
        EXPECT_EQ(picture->pixel(2, 1), 0xFF787878) << kind;
    }
}

TEST(PngDecoder, TurnsThePictureAsItsExifChunkAsks) {
    const QByteArray sound = pngOf({3, 2}, {PNG_COLOR_TYPE_GRAY, 8}, [](int x, int, int) { return 60 * x; });
    const auto exif = [](const char* tag) {
        return QByteArray::fromHex("49492a0008000000 0100 1201 0300 01000000 "_qba + tag + "000000 00000000");
    };
    const QByteArray turned = exif("06");
    // Some encoders write the chunk after the pixels.
    for (const bool isAfterPixels : {false, true}) {
        const auto picture = decoded(withChunk(sound, "eXIf", turned, turned.size(), isAfterPixels));
        ASSERT_EQ(picture->size(), QSize(2, 3)) << isAfterPixels;
        EXPECT_EQ(picture->pixel(0, 2), 0xFF787878) << "turned clockwise";
        // A garbled block leaves the picture as it is stored.
        const QByteArray garbled = exif("06").replace(0, 2, "MI");
        EXPECT_EQ(decoded(withChunk(sound, "eXIf", garbled, garbled.size(), isAfterPixels))->size(),
                  QSize(3, 2));
    }
    // After the pixels, the first Exif chunk is the picture's, and it counts only where its checksum is
    // sound.
    const QByteArray upright = exif("01");
    EXPECT_EQ(decoded(withChunk(withChunk(sound, "eXIf", upright, upright.size(), true), "eXIf", turned,
                                turned.size(), true))
                  ->size(),
              QSize(3, 2));
    QByteArray damaged = withChunk(sound, "eXIf", turned, turned.size(), true);
    damaged[damaged.size() - 12 - 1] = static_cast<char>(damaged[damaged.size() - 12 - 1] ^ 1);
    EXPECT_EQ(decoded(damaged)->size(), QSize(3, 2));
}

TEST(PngDecoder, HoldsAFewRowsOfAVeryWidePicture) {
    constexpr int WIDTH = 1'000'000;
    constexpr int HEIGHT = 40;
    const QByteArray file = pngOfRows({WIDTH, HEIGHT}, {PNG_COLOR_TYPE_GRAY, 1},
                                      [](int, std::vector<png_byte>& row) { std::ranges::fill(row, 0xFF); });
    std::optional<Ref<Bitmap>> picture;
    const long growth = peakGrowthOf([&] { picture = decoded(file, {.maxLongSide = 2048}); });
    EXPECT_EQ((*picture)->size(), QSize(2048, 1));
    EXPECT_EQ((*picture)->pixel(2047, 0), 0xFFFFFFFF);
    EXPECT_LT(growth, 64) << "of " << long{WIDTH} * HEIGHT * 4 / (1 << 20) << " MiB of pixels";
}

/// `file`, as libpng wrote it, with `extra` bytes compressed after its rows in the same stream, and the
/// stream spread over chunks of `chunkBytes`: the rows come in the first few, and what follows is never
/// wanted.
QByteArray withStreamAfterRows(const QByteArray& file, qsizetype extra, qsizetype chunkBytes) {
    QByteArray before;
    QByteArray stream;
    QByteArray after;
    for (qsizetype at = 8; at < file.size();) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + at);
        const QByteArray chunk = file.mid(at, length + 12);
        if (chunk.mid(4, 4) == "IDAT")
            stream += chunk.mid(8, length);
        else
            (stream.isEmpty() ? before : after) += chunk;
        at += length + 12;
    }
    QByteArray rows(1 << 20, 0);
    uLongf rowsSize = rows.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &rowsSize,
                         reinterpret_cast<const Bytef*>(stream.constData()), stream.size()),
              Z_OK);
    rows.resize(static_cast<qsizetype>(rowsSize));
    rows += QByteArray(extra, 0);
    QByteArray longer(static_cast<qsizetype>(compressBound(rows.size())), 0);
    uLongf longerSize = longer.size();
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(longer.data()), &longerSize,
                        reinterpret_cast<const Bytef*>(rows.constData()), rows.size(), Z_BEST_COMPRESSION),
              Z_OK);
    QByteArray png = file.first(8) + before;
    for (qsizetype at = 0; at < static_cast<qsizetype>(longerSize); at += chunkBytes) {
        QByteArray chunk(4, 0);
        const QByteArray data = longer.mid(at, std::min(chunkBytes, static_cast<qsizetype>(longerSize) - at));
        qToBigEndian(static_cast<quint32>(data.size()), chunk.data());
        chunk += "IDAT" + data;
        QByteArray crc(4, 0);
        qToBigEndian(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                                                static_cast<uInt>(chunk.size() - 4))),
                     crc.data());
        png += chunk + crc;
    }
    return png + after;
}

TEST(PngDecoder, ReadsNoFurtherThanTheLastRow) {
    constexpr qsizetype EXTRA = qsizetype{64} << 20;
    constexpr qsizetype CHUNK = 512;
    for (const PngKind& kind :
         {PngKind{PNG_COLOR_TYPE_RGB_ALPHA, 8}, PngKind{PNG_COLOR_TYPE_GRAY, 8, true}}) {
        for (const QSize size : {QSize(37, 24), QSize(37, 23)}) {
            const auto sample = [&](int x, int y, int channel) { return randomSample(x, y, channel, 8); };
            const QByteArray sound = pngOf(size, kind, sample);
            const QByteArray longer = withStreamAfterRows(sound, EXTRA, CHUNK);
            const auto expected = decoded(sound);
            // What follows the rows is neither inflated nor read: damage there, or a file cut short in it,
            // costs nothing and changes nothing.
            const qsizetype tail = longer.size() * 3 / 4;
            QByteArray damaged = longer;
            damaged.replace(tail, 4, "hole");
            for (const QByteArray& file : {longer, damaged, longer.first(tail)}) {
                const auto picture = decoded(file);
                EXPECT_TRUE(std::ranges::equal(picture->pixels(), expected->pixels()))
                    << kind.colorType << " " << size.height() << " rows, " << file.size() << " bytes";
            }
        }
    }
}

TEST(PngDecoder, RefusesDamageInTheChunkThatHoldsTheLastRow) {
    const QByteArray sound = pngOf({40, 40}, {PNG_COLOR_TYPE_RGB, 8},
                                   [](int x, int y, int channel) { return randomSample(x, y, channel, 8); });
    // A flipped bit near the end of the pixels may still inflate; the chunk's checksum tells of it.
    QByteArray damaged = sound;
    damaged[sound.size() - 12 - 4 - 8] = static_cast<char>(damaged[sound.size() - 12 - 4 - 8] ^ 1);
    EXPECT_FALSE(decodePicture(damaged));
}

}
}
