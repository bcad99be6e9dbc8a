#include "platform/graphics/Codecs.h"
#include "platform/graphics/KernelTest.h"
#include "platform/graphics/Resample.h"

#include <gmock/gmock.h>
#include <webp/encode.h>
#include <webp/mux.h>

namespace brimlux::kerneltest {
namespace {

/// Shading, edges mostly of light rather than of hue, and soft transparency, as in a photograph or a cut-out.
Ref<Bitmap> scene(QSize size, Alpha alpha) {
    auto picture = Bitmap::create(size, alpha);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int shade = static_cast<int>(110 + 100 * std::sin(x / 17.0) * std::cos(y / 11.0));
            const int edge = (x / 30 + y / 20) % 2 == 0 ? 220 : 40;
            const int cover = alpha == Alpha::Opaque ? 255 : std::clamp(x * 400 / size.width() - 50, 0, 255);
            picture->setPixel(x, y,
                              qPremultiply(qRgba((shade + 3 * edge) / 4, edge, (edge + 20) * 4 / 5, cover)));
        }
    }
    return picture;
}

/// Encodes through libwebp; a lossless file keeps even the colour under clear pixels.
QByteArray webpOf(const Bitmap& picture, bool isLossless) {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = isLossless ? 1 : 0;
    config.exact = 1;
    config.quality = 90;
    WebPPicture input;
    WebPPictureInit(&input);
    input.use_argb = 1;
    input.width = picture.width();
    input.height = picture.height();
    const QImage straight = picture.image().convertToFormat(QImage::Format_ARGB32);
    WebPPictureImportBGRA(&input, straight.constBits(), static_cast<int>(straight.bytesPerLine()));
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &writer;
    EXPECT_TRUE(WebPEncode(&config, &input));
    WebPPictureFree(&input);
    QByteArray file(reinterpret_cast<const char*>(writer.mem), static_cast<qsizetype>(writer.size));
    WebPMemoryWriterClear(&writer);
    return file;
}

/// A lossless WebP of one colour in any size up to 16383 a side, written by hand: every prefix code has a
/// single symbol, so the pixels take no bits at all.
QByteArray flatLossless(QSize size, std::uint8_t grey) {
    QByteArray stream;
    int bits = 0;
    const auto put = [&](unsigned value, int count) {
        for (int i = 0; i < count; ++i, ++bits) {
            if (bits % 8 == 0)
                stream.append('\0');
            stream.back() = static_cast<char>(stream.back() | ((value >> i & 1) << bits % 8));
        }
    };
    put(0x2F, 8);
    put(size.width() - 1, 14);
    put(size.height() - 1, 14);
    put(0, 1 + 3 + 1 + 1 + 1); // no alpha; version 0; no transform, colour cache or meta codes
    for (const unsigned symbol : {unsigned{grey}, unsigned{grey}, unsigned{grey}, 255U, 0U}) {
        put(1, 1); // a simple code,
        put(0, 1); // of one symbol,
        put(1, 1); // of eight bits
        put(symbol, 8);
    }
    if (stream.size() % 2 != 0)
        stream.append('\0');
    const auto little = [](quint32 value) { return QByteArray(reinterpret_cast<const char*>(&value), 4); };
    return "RIFF" + little(static_cast<quint32>(stream.size() + 12)) + "WEBPVP8L" +
           little(static_cast<quint32>(stream.size())) + stream;
}

/// An animation of two frames on a canvas of `canvas`, the first of them at `first`, lossless. Offsets are
/// even, as the format wants.
QByteArray animationOf(QSize canvas, QPoint first, const Bitmap& picture) {
    WebPMux* mux = WebPMuxNew();
    WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height());
    const WebPMuxAnimParams loop{0xFFFFFFFF, 0};
    WebPMuxSetAnimationParams(mux, &loop);
    const QByteArray frames[]{webpOf(picture, true), webpOf(*Bitmap::create({2, 2}, Alpha::Opaque), true)};
    for (const auto& [frame, at] : {std::pair(frames[0], first), std::pair(frames[1], QPoint())}) {
        WebPMuxFrameInfo info{};
        info.bitstream = {reinterpret_cast<const std::uint8_t*>(frame.constData()),
                          static_cast<std::size_t>(frame.size())};
        info.x_offset = at.x();
        info.y_offset = at.y();
        info.duration = 100;
        info.id = WEBP_CHUNK_ANMF;
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = WEBP_MUX_NO_BLEND;
        EXPECT_EQ(WebPMuxPushFrame(mux, &info, 1), WEBP_MUX_OK);
    }
    WebPData assembled{};
    EXPECT_EQ(WebPMuxAssemble(mux, &assembled), WEBP_MUX_OK);
    QByteArray file(reinterpret_cast<const char*>(assembled.bytes), static_cast<qsizetype>(assembled.size));
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return file;
}

Ref<Bitmap> decoded(const QByteArray& file, const DecodeOptions& options = {}) {
    const auto result = decodePicture(file, options);
    EXPECT_TRUE(result) << result.error().message.toStdString();
    return result ? *result : Bitmap::create({1, 1});
}

/// The mean difference of colour and alpha, in levels.
double meanDifference(const Bitmap& one, const Bitmap& other) {
    double sum = 0;
    for (std::size_t i = 0; i < one.pixels().size(); ++i) {
        for (const int shift : {0, 8, 16, 24})
            sum += std::abs(static_cast<int>(one.pixels()[i] >> shift & 0xFF) -
                            static_cast<int>(other.pixels()[i] >> shift & 0xFF));
    }
    return sum / (4.0 * static_cast<double>(one.pixels().size()));
}

TEST(WebpDecoder, ShrinksAsAnAreaAverageOfTheWholeDecode) {
    struct Case {
        const char* name;
        bool isLossless;
        Alpha alpha;
        /// In levels: a lossy file's luma and chroma are shrunk before they are turned to colours.
        double meanDifference;
    };
    for (const Case& test :
         {Case{"lossy", false, Alpha::Opaque, 1.0}, Case{"lossy, alpha", false, Alpha::Transparent, 1.0},
          Case{"lossless", true, Alpha::Opaque, 0.25},
          Case{"lossless, alpha", true, Alpha::Transparent, 0.25}}) {
        const QByteArray file = webpOf(*scene({900, 600}, test.alpha), test.isLossless);
        const auto whole = decoded(file);
        EXPECT_EQ(whole->isOpaque(), test.alpha == Alpha::Opaque) << test.name;
        for (const int longSide : {450, 257}) {
            const auto reduced = decoded(file, {.maxLongSide = longSide});
            EXPECT_EQ(reduced->width(), longSide) << test.name;
            EXPECT_TRUE(matches(*reduced, [&](int x, int y) { return levelsAt(*reduced, x, y); }))
                << test.name << ": premultiplied";
            EXPECT_LE(meanDifference(*reduced, *resized(*whole, reduced->size())), test.meanDifference)
                << test.name << " at " << longSide;
        }
    }
}

TEST(WebpDecoder, HoldsALosslessPictureWholeOnlyWithinTheLimit) {
    const auto within = decoded(flatLossless({4096, 4096}, 0x80), {.maxLongSide = 2048});
    EXPECT_EQ(within->size(), QSize(2048, 2048));
    EXPECT_EQ(within->pixel(2047, 2047), 0xFF808080);

    const long growth = peakGrowthOf([] {
        EXPECT_FALSE(decodePicture(flatLossless({16383, 16383}, 0x80), {.maxLongSide = 2048}));
    });
    EXPECT_LT(growth, 16) << "the peak grew by so many MiB";
}

TEST(WebpDecoder, PlacesTheFirstFrameOfAnAnimationOnAClearCanvas) {
    const auto frame = noise({20, 16}, Alpha::Opaque);
    for (const QPoint at : {QPoint(10, 6), QPoint()}) {
        const QByteArray file = animationOf(at.isNull() ? frame->size() : QSize(40, 30), at, *frame);
        const auto picture = decoded(file);
        EXPECT_EQ(picture->isOpaque(), at.isNull());
        const QRect place(at, frame->size());
        EXPECT_TRUE(matches(*picture, [&](int x, int y) {
            return place.contains(x, y) ? levelsAt(*frame, x - at.x(), y - at.y()) : Levels{};
        })) << at.x();
        EXPECT_EQ(decoded(file, {.maxLongSide = 10})->width(), 10);
    }
}

TEST(WebpDecoder, RefusesCutAndDamagedFiles) {
    const QByteArray lossy = webpOf(*scene({64, 48}, Alpha::Transparent), false);
    const QByteArray lossless = webpOf(*scene({64, 48}, Alpha::Transparent), true);
    for (const QByteArray& file : {lossy, lossless}) {
        for (const int percent : {10, 50, 90, 99})
            EXPECT_FALSE(decodePicture(file.first(file.size() * percent / 100))) << percent;
    }
    // A lossy stream carries no check of its data, but a lossless one's prefix codes show damage.
    EXPECT_FALSE(decodePicture(QByteArray(lossless).replace(30, 8, QByteArray(8, '\xFF'))));
}

}
}
