#include "platform/graphics/Codecs.h"

#include "platform/graphics/KernelTest.h"
#include "platform/graphics/Resample.h"
#include "platform/graphics/codecs/DecodeDeadline.h"
#include "support/FlatPictures.h"
#include "support/HeapPeak.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>
#include <zlib.h>

namespace brimlux::kerneltest {
namespace {

/// Two by one pixels: red, then transparent.
const QByteArray GIF = QByteArray::fromHex("474946383961 02000100 800000 ff0000 0000ff 21f904 01000001 00"
                                           "2c 00000000 02000100 00 02 02440a 00 3b");

QByteArray writtenByQt(const Bitmap& bitmap, const char* format) {
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(bitmap.image())) << format;
    return buffer.data();
}

/// A grey JPEG of any size, whose data holds `blockCount` flat blocks of 8 x 8 pixels at two bits each.
QByteArray flatJpeg(std::uint16_t width, std::uint16_t height, qsizetype blockCount) {
    const auto oneCodeTable = [](const char* id) {
        return QByteArray::fromHex("ffc40014"_qba + id + "01") + QByteArray(16, 0);
    };
    const QByteArray size = QString::asprintf("%04x%04x", height, width).toLatin1();
    return QByteArray::fromHex("ffd8 ffdb004300") + QByteArray(64, 1) +
           QByteArray::fromHex("ffc0000b08" + size + "01011100") + oneCodeTable("00") + oneCodeTable("10") +
           QByteArray::fromHex("ffda0008010100003f00") + QByteArray(blockCount / 4 + 1, 0) + "\xFF\xD9";
}

TEST(Png, IsReadBackExactlyByAnotherDecoder) {
    forEachCase([](const Bitmap& source) {
        const QImage read = QImage::fromData(*encodePng(source), "png");
        EXPECT_EQ(read.hasAlphaChannel(), !source.isOpaque());
        EXPECT_EQ(read.convertToFormat(source.image().format()), source.image());
    });
}

TEST(Png, SlicesJoinIntoOneStreamWithTheRightChecksum) {
    const QByteArray file = *encodePng(*noise({500, 400}, Alpha::Opaque));
    QByteArray stream;
    for (qsizetype at = 8; at < file.size();) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + at);
        if (file.mid(at + 4, 4) == "IDAT")
            stream += file.mid(at + 8, length);
        at += 12 + length;
    }
    std::vector<Bytef> raw(std::size_t{400} * (1 + 500 * 3));
    uLongf size = raw.size();
    EXPECT_EQ(
        uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(stream.constData()), stream.size()),
        Z_OK);
    EXPECT_EQ(size, raw.size());
}

TEST(Jpeg, FollowsTheQualityAndShowsTransparencyOverBlack) {
    const auto detail = noise({64, 64}, Alpha::Opaque);
    EXPECT_LT(encodeJpeg(*detail, 0)->size(), encodeJpeg(*detail, 62)->size());
    EXPECT_LT(encodeJpeg(*detail, 62)->size(), encodeJpeg(*detail, 100)->size());

    const auto veil = Bitmap::create({9, 5}, Alpha::Transparent, 0x80FF8000);
    EXPECT_TRUE(matches(*decoded(*encodeJpeg(*veil, 100)), [](int, int) { return Levels{128, 64, 0, 255}; }));
}

TEST(DecodePicture, ReadsItsFourFormatsAndNoOther) {
    const auto picture = noise({21, 13}, Alpha::Opaque);
    for (const char* format : {"jpeg", "png", "webp"}) {
        const QByteArray file = writtenByQt(*picture, format);
        const auto byQt = Bitmap::fromImage(QImage::fromData(file));
        EXPECT_TRUE(std::ranges::equal(decoded(file)->pixels(), byQt->pixels())) << format;
        EXPECT_EQ(decoded(file, {.maxLongSide = 5})->size(), QSize(5, 3)) << format;
        EXPECT_EQ(decoded(file, {.cover = QSize(4, 4)})->size(), QSize(7, 4)) << format;
        EXPECT_EQ(decoded(file, {.cover = QSize(12, 4)})->size(), QSize(12, 8)) << format;
        EXPECT_EQ(decoded(file, {.cover = QSize(30, 4)})->size(), QSize(21, 13)) << "never enlarged";
    }
    EXPECT_THAT(decoded(GIF)->pixels(), testing::ElementsAre(0xFFFF0000, TRANSPARENT));

    for (const QByteArray& file : {writtenByQt(*picture, "bmp"), writtenByQt(*picture, "tiff"), QByteArray(),
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>"_qba})
        EXPECT_FALSE(decodePicture(file));
}

// The rows pass through a worker in batches, which the largest case has many of: each is weighed in turn.
TEST(DecodePicture, ShrinksWhileReadingAsAWholeDecodeResizedWould) {
    forEachCase([](const Bitmap& source) {
        const QByteArray png = *encodePng(source);
        for (const int longSide : {1, 7, 100}) {
            const auto reduced = decoded(png, {.maxLongSide = longSide});
            EXPECT_EQ(reduced->image(), resized(source, reduced->size())->image()) << longSide;
        }
    });
}

/// Something like a photograph: edges mostly of light rather than of hue, over shading and a little grain.
Ref<Bitmap> scene(QSize size) {
    auto picture = noise(size, Alpha::Opaque);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int grain = static_cast<int>(picture->pixel(x, y) & 3);
            const int shade = static_cast<int>(110 + 100 * std::sin(x / 37.0) * std::cos(y / 23.0));
            const int edge = (x / 60 + y / 45) % 2 == 0 ? 200 : 30;
            const int ramp = x * 255 / size.width();
            picture->setPixel(
                x, y, packArgb(255, (3 * edge + shade) / 4 + grain, (3 * edge + ramp) / 4, edge + grain));
        }
    }
    return picture;
}

TEST(DecodePicture, ShrinksAJpegWithinALevelOfItsWholeDecodeOnAverage) {
    struct Case {
        QSize size;
        int longSide;
    };
    // Read whole, whole rather than at a half that would leave too little to the area filter, and at a half;
    // at an odd size, whose last column and row at a half stand for half a pixel.
    for (const auto& [size, longSide] :
         {Case{{1200, 900}, 700}, Case{{1200, 900}, 599}, Case{{1200, 900}, 300}, Case{{2001, 1499}, 500},
          Case{{1201, 899}, 300}}) {
        const QByteArray jpeg = *encodeJpeg(*scene(size), 92);
        const auto reduced = decoded(jpeg, {.maxLongSide = longSide});
        const auto expected = resized(*decoded(jpeg), reduced->size());
        double difference = 0;
        int most = 0;
        for (std::size_t i = 0; i < reduced->pixels().size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                const int apart = std::abs(static_cast<int>(reduced->pixels()[i] >> shift & 0xFF) -
                                           static_cast<int>(expected->pixels()[i] >> shift & 0xFF));
                difference += apart;
                most = std::max(most, apart);
            }
        }
        EXPECT_LE(difference / (3.0 * reduced->pixels().size()), 1.0) << size.width() << " to " << longSide;
        // The blocks at an odd edge hold copies of its last pixels, which a reduced read blurs a little.
        EXPECT_LE(most, 16) << size.width() << " to " << longSide;
    }
}

TEST(DecodePicture, MixesTheInksOfAPrintJpeg) {
    const auto fourInks = flatJpeg(8, 8, 4)
                              .replace(QByteArray::fromHex("000b 08 00080008 01 011100"),
                                       QByteArray::fromHex("0014 08 00080008 04 011100 021100 031100 041100"))
                              .replace(QByteArray::fromHex("ffda 0008 01 0100"),
                                       QByteArray::fromHex("ffda 000e 04 0100 0200 0300 0400"));
    EXPECT_EQ(decoded(fourInks)->pixel(7, 7), 0xFF404040) << "half of each colour under half black";
}

TEST(DecodePicture, FollowsEveryOrientationTagMirrorsIncluded) {
    const auto picture = noise({24, 16}, Alpha::Opaque);
    for (int tag = 1; tag <= 8; ++tag) {
        QBuffer file;
        file.setData(writtenByQt(*picture, "jpeg"));
        // An Exif segment with one entry, the orientation.
        file.buffer().insert(
            2, QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 01120003 00000001 000" +
                                   QByteArray::number(tag) + "0000 00000000"));
        QImageReader reader(&file);
        reader.setAutoTransform(true);
        const auto upright = decoded(file.data());
        EXPECT_EQ(upright->width(), tag >= 5 ? 16 : 24);
        EXPECT_EQ(upright->image(), reader.read()) << "tag " << tag;
        EXPECT_EQ(decoded(file.data(), {.cover = QSize(8, 12)})->size(),
                  tag >= 5 ? QSize(8, 12) : QSize(18, 12))
            << "the cover is for the picture once upright; tag " << tag;
    }
}

TEST(DecodePicture, ReadsAFileNoFurtherThanItsPictureAndRefusesOneLongerThanAnyPicture) {
    const auto picture = noise({40, 30}, Alpha::Opaque);
    const QTemporaryDir folder;
    // The files are sparse: what follows the picture costs no disk, only reading.
    const auto fileOf = [&](const QByteArray& bytes, qint64 length) {
        const QString path = folder.filePath(QString::number(length) + bytes.first(4).toHex());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                    file.resize(length));
        return path;
    };
    constexpr qint64 MIB = qint64{1} << 20;
    for (const QByteArray& bytes :
         {*encodeJpeg(*picture, 90), *encodePng(*picture), writtenByQt(*picture, "webp")}) {
        QFile followed(fileOf(bytes, 150 * MIB));
        ASSERT_TRUE(followed.open(QIODevice::ReadOnly));
        Result<Ref<Bitmap>> opened = Error{};
        EXPECT_LT(peakGrowthOf([&] { opened = decodePicture(followed); }), 8)
            << bytes.first(4).toHex().toStdString();
        EXPECT_TRUE(opened && (*opened)->size() == QSize(40, 30)) << bytes.first(4).toHex().toStdString();
        EXPECT_LT(followed.pos(), 4 * MIB) << "reads what the picture needs";

        QFile tooLong(fileOf(bytes, 300 * MIB));
        ASSERT_TRUE(tooLong.open(QIODevice::ReadOnly));
        const Result<Ref<Bitmap>> refused = decodePicture(tooLong);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message, "The file is larger than any picture that can be opened");
        EXPECT_EQ(tooLong.pos(), 0);
    }
}

/// Bytes read as from a pipe, with no length known and no going back.
class Stream final : public QIODevice {
public:
    explicit Stream(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* to, qint64 most) override {
        const qint64 count = std::min(most, bytes_.size() - taken_);
        std::copy_n(bytes_.constData() + taken_, count, to);
        taken_ += count;
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char* /*from*/, qint64 /*count*/) override { return -1; }

private:
    QByteArray bytes_;
    qint64 taken_ = 0;
};

// A WebP's RIFF header counts the bytes that follow it, which only the file can bound.
TEST(DecodePicture, HoldsNoMoreOfAWebpThanItsFileWhateverItsHeaderCounts) {
    const QByteArray whole = writtenByQt(*noise({40, 30}, Alpha::Opaque), "webp");
    for (const QByteArray& file : {whole, whole.first(24), "RIFF\0\0\0\0WEBP"_qba}) {
        for (const quint32 counted : {0xFFFF'FFFFU, 0x1018'0E00U, 0U}) {
            QByteArray claiming = file;
            qToLittleEndian(counted, claiming.data() + 4);
            const test::HeapPeak peak;
            std::ignore = decodePicture(claiming);
            ASSERT_TRUE(peak.bytes());
            EXPECT_LT(*peak.bytes(), 1 << 20) << file.size() << " bytes counting " << counted;
        }
    }

    // A stream is read a piece at a time; it opens if it is whole, and counts its length right.
    for (const quint32 counted : {qFromLittleEndian<quint32>(whole.constData() + 4), 0xFFFF'FFFFU}) {
        QByteArray claiming = whole;
        qToLittleEndian(counted, claiming.data() + 4);
        Stream stream(claiming);
        const test::HeapPeak peak;
        const Result<Ref<Bitmap>> opened = decodePicture(stream);
        ASSERT_TRUE(peak.bytes());
        EXPECT_LT(*peak.bytes(), 1 << 20) << "counting " << counted;
        EXPECT_EQ(opened && (*opened)->size() == QSize(40, 30), counted != 0xFFFF'FFFFU) << counted;
    }
}

TEST(DecodePicture, SkipsAJpegsCommentsAndOtherSegmentsWithoutHoldingThem) {
    const QByteArray jpeg = *encodeJpeg(*noise({40, 30}, Alpha::Opaque), 90);
    const auto segment = [](char marker, const QByteArray& payload) {
        const auto length = static_cast<quint16>(payload.size() + 2);
        return "\xFF"_qba + marker + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) +
               payload;
    };
    // An Exif segment turns the picture a quarter; the same tag in a later one is not the picture's.
    const QByteArray exif =
        segment('\xE1', "Exif\0\0"_qba + QByteArray::fromHex("4d4d002a00000008 0001 01120003"
                                                             "00000001 00060000 00000000"));
    const QByteArray tagged = QByteArray(exif).replace("\x00\x06\x00\x00"_qba, "\x00\x03\x00\x00"_qba);
    for (const char marker : {'\xFE', '\xE1', '\xED'}) {
        QByteArray many;
        for (int count = 0; count < 200; ++count)
            many += segment(marker, "http://ns.example/" + QByteArray(65'500, 'x'));
        const QByteArray file = QByteArray(jpeg).insert(2, exif + many + tagged);
        Result<Ref<Bitmap>> opened = Error{};
        EXPECT_LT(peakGrowthOf([&] { opened = decodePicture(file); }), 4) << "13 MB of segments " << marker;
        ASSERT_TRUE(opened);
        EXPECT_EQ((*opened)->size(), QSize(30, 40));
    }
}

TEST(DecodePicture, RefusesTruncatedAndDamagedFiles) {
    const auto picture = noise({40, 40}, Alpha::Opaque);
    const QByteArray jpeg = *encodeJpeg(*picture, 90);
    QByteArray png = *encodePng(*picture);
    for (const QByteArray& file : {jpeg, png, writtenByQt(*picture, "webp"), GIF}) {
        for (const int percent : {5, 30, 60, 93})
            EXPECT_FALSE(decodePicture(file.first(file.size() * percent / 100)))
                << file.first(4).data() << percent;
    }
    EXPECT_FALSE(decodePicture(jpeg.first(jpeg.size() * 3 / 4) + "\xFF\xD9"));
    EXPECT_FALSE(decodePicture(png.replace(png.size() / 2, 4, "hole")));
}

TEST(DecodePicture, OpensAHundredMegapixelsButBelievesNoHeader) {
    const auto huge = decoded(flatJpeg(12'000, 8'400, 1'500 * 1'050), {.maxLongSide = 2048});
    EXPECT_EQ(huge->size(), QSize(2048, 1433));
    EXPECT_EQ(huge->pixel(2047, 1432), 0xFF808080);

    EXPECT_FALSE(decodePicture(flatJpeg(12'000, 8'400, 100), {.maxLongSide = 2048}));
    EXPECT_FALSE(decodePicture(flatJpeg(65'000, 65'000, 100)));
    EXPECT_FALSE(decodePicture(QByteArray(GIF).replace("\x02\0\x01\0"_qba, "\xFF\xFF\xFF\xFF")));
}

TEST(DecodePicture, RefusesAPictureOfMorePixelsThanAllowedBeforeReadingThem) {
    constexpr QSize CLAIM(4000, 3000);
    constexpr qint64 PIXELS = qint64{CLAIM.width()} * CLAIM.height();
    using Writer = QByteArray (*)(QSize);
    const std::array<Writer, 4> writers{[](QSize size) { return test::flatPng(size); }, test::flatWebp,
                                        test::flatGif,
                                        [](QSize size) { return test::flatProgressiveJpeg(size); }};
    for (const Writer write : writers) {
        const QByteArray file = write(CLAIM);
        EXPECT_EQ(decoded(file, {.maxLongSide = 100, .maxPixels = PIXELS})->size(), QSize(100, 75));
        const Result<Ref<Bitmap>> refused =
            decodePicture(file, {.maxLongSide = 100, .maxPixels = PIXELS - 1});
        ASSERT_FALSE(refused);
        EXPECT_THAT(refused.error().message.toStdString(), testing::HasSubstr("claims more pixels"));
    }
    // Nothing but the header is read: a file cut short after it is refused for its claim.
    EXPECT_THAT(
        decodePicture(test::flatPng(CLAIM, 0), {.maxPixels = PIXELS - 1}).error().message.toStdString(),
        testing::HasSubstr("claims more pixels"));
}

TEST(DecodePicture, RefusesAProgressiveJpegThatWouldHoldTooMuchOrReadTooLong) {
    struct Case {
        QSize size;
        int acRounds;
        bool opens;
    };
    // Every coefficient is held, two bytes each, until the last scan: at 4:2:0, three bytes a pixel, 412 MiB
    // for the first and 183 MiB for the second, within the 192 MiB of a print shop's photograph of 24
    // megapixels in four inks. The first scan passes once over all the blocks, and so does each round of
    // scans of the three channels; 128 passes are read.
    for (const auto& [size, acRounds, opens] :
         {Case{{12'000, 12'000}, 1, false}, Case{{8'000, 8'000}, 1, true}, Case{{512, 512}, 127, true},
          Case{{512, 512}, 128, false}, Case{{4096, 4096}, 1000, false}}) {
        const QByteArray file = test::flatProgressiveJpeg(size, acRounds);
        Result<Ref<Bitmap>> picture = Error{};
        const long growth = peakGrowthOf([&] { picture = decodePicture(file, {.maxLongSide = 2048}); });
        EXPECT_EQ(static_cast<bool>(picture), opens) << size.width() << ", " << acRounds << " rounds";
        if (picture) {
            EXPECT_EQ((*picture)->pixel(0, 0), 0xFF808080);
        }
        EXPECT_LT(growth, 250) << size.width() << ", " << acRounds << " rounds";
    }
}

// However a file makes its decoder slow, the time of the decoding thread bounds it: here, a deadline that
// is spent before the decode begins, and that the decode's own cannot lengthen.
TEST(DecodePicture, RefusesAFileThatOutlastsItsThreadsDeadlineInEveryFormat) {
    const auto picture = noise({64, 48}, Alpha::Transparent);
    // A WebP with alpha that shrinks is the one that libwebp decodes a slice at a time.
    const DecodeOptions shrunk{.maxLongSide = 16};
    for (const QByteArray& file :
         {writtenByQt(*picture, "jpeg"), writtenByQt(*picture, "png"), writtenByQt(*picture, "webp"), GIF}) {
        const QByteArray format = file.first(4).toHex();
        {
            const DecodeDeadline spent(std::chrono::nanoseconds::zero());
            const auto refused = decodePicture(file, shrunk);
            ASSERT_FALSE(refused) << format.constData();
            EXPECT_THAT(refused.error().message.toStdString(), testing::HasSubstr("longer to read"));
        }
        EXPECT_TRUE(decodePicture(file, shrunk))
            << format.constData() << ": the deadline ends with its scope";
    }
}

}
}
