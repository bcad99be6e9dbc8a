/*
 * Checks how WebP files are decoded, both files that libwebp's encoder and muxer write and files
 * put together here byte by byte. A test builds its file, decodes it whole or reduced, and
 * compares size and pixels with a reference: the source bitmap, an exact area average or libwebp's
 * own decode. Other tests feed in cut, damaged, oversized or padded-out files and bound the memory
 * that decoding takes. The helpers share no state but build on one another, so a change to the
 * chunk writer or the muxing reaches several tests.
 */
#include "platform/graphics/Codecs.h"
#include "platform/graphics/KernelTest.h"
#include "support/FlatPictures.h"
#include "support/HeapPeak.h"

#include <QtEndian>

#include <gmock/gmock.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>

namespace brimlux::kerneltest {
namespace {

/// Shading, and edges mostly of light rather than of hue, as in a photograph. With transparency, a cut-out:
/// a soft-edged subject on a clear ground that still holds the vivid green it was cut from, in straight
/// colour, as a file may keep it.
QImage scene(QSize size, Alpha alpha) {
    constexpr QRgb GROUND = qRgba(30, 250, 60, 0);
    QImage picture(size, QImage::Format_ARGB32);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Runs from 10 to 210, so the mix with `edge` below stays within a byte: red lies
            // between 32 and 217.
            const int shade = static_cast<int>(110 + 100 * std::sin(x / 17.0) * std::cos(y / 11.0));
            const int edge = (x / 30 + y / 20) % 2 == 0 ? 220 : 40;
            // 1 at the centre, 0 on an ellipse whose radii are 0.4 of the sides, and negative
            // beyond it.
            const double inside = 1 - std::hypot((x - centre.x()) / (0.4 * size.width()),
                                                 (y - centre.y()) / (0.4 * size.height()));
            // Full cover is reached where `inside` is 0.0051, so the soft rim is under two pixels
            // wide even along the 360 pixel radius of a 900 pixel wide scene.
            const int cover =
                alpha == Alpha::Opaque ? 255 : std::clamp(static_cast<int>(inside * 50000), 0, 255);
            picture.setPixel(
                x, y, cover == 0 ? GROUND : qRgba((shade + 3 * edge) / 4, edge, (edge + 20) * 4 / 5, cover));
        }
    }
    return picture;
}

/// Encodes straight colour through libwebp, keeping even the colour under clear pixels. `method` is the
/// encoder's effort, from 0 to 6.
QByteArray webpOf(const QImage& straight, bool isLossless, int method = 4) {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = isLossless ? 1 : 0;
    config.method = method;
    // Without `exact` the encoder may recolour clear pixels to pack them better, and the hidden
    // green that must not bleed into the edges would be gone.
    config.exact = 1;
    // For a lossy file this is the quality of the picture; for a lossless one it only sets how
    // hard the encoder tries.
    config.quality = 90;
    WebPPicture input;
    WebPPictureInit(&input);
    input.use_argb = 1;
    input.width = straight.width();
    input.height = straight.height();
    // The import below reads four bytes a pixel in the order blue, green, red, alpha, with
    // straight colour, so an image in another format, a premultiplied one included, is converted
    // first.
    const QImage pixels = straight.convertToFormat(QImage::Format_ARGB32);
    WebPPictureImportBGRA(&input, pixels.constBits(), static_cast<int>(pixels.bytesPerLine()));
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &writer;
    // EXPECT rather than ASSERT, as an ASSERT can only leave a function that returns nothing.
    EXPECT_TRUE(WebPEncode(&config, &input));
    WebPPictureFree(&input);
    // Copies the bytes, so the writer's memory can be released right after.
    QByteArray file(reinterpret_cast<const char*>(writer.mem), static_cast<qsizetype>(writer.size));
    WebPMemoryWriterClear(&writer);
    return file;
}

// Encodes at the default effort of the overload above, which also turns the bitmap's pixels into
// straight colour.
QByteArray webpOf(const Bitmap& picture, bool isLossless) {
    return webpOf(picture.image(), isLossless);
}

/// The bytes of `file`, as libwebp's muxer takes them; they stay `file`'s.
WebPData dataOf(const QByteArray& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())};
}

/// The file that `mux` makes, which it then deletes.
QByteArray assembled(WebPMux* mux) {
    WebPData made{};
    EXPECT_EQ(WebPMuxAssemble(mux, &made), WEBP_MUX_OK);
    // The copy has to come before `WebPDataClear`, which frees the assembled bytes. The caller
    // must not touch `mux` after this function.
    QByteArray file(reinterpret_cast<const char*>(made.bytes), static_cast<qsizetype>(made.size));
    WebPDataClear(&made);
    WebPMuxDelete(mux);
    return file;
}

/// An animation of two frames on a canvas of `canvas`, the first of them at `first`, lossless. Offsets are
/// even, as the format wants.
QByteArray animationOf(QSize canvas, QPoint first, const Bitmap& picture) {
    WebPMux* mux = WebPMuxNew();
    WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height());
    // The background is opaque white and the loop endless. The tests still expect the canvas
    // around the first frame to be clear, so they also show that this colour is not painted.
    const WebPMuxAnimParams loop{0xFFFFFFFF, 0};
    WebPMuxSetAnimationParams(mux, &loop);
    // The second frame is opaque and lies at the origin. Were it drawn too, it would show in the
    // top left corner, which is clear when the first frame is placed elsewhere.
    const QByteArray frames[]{webpOf(picture, true), webpOf(*Bitmap::create({2, 2}, Alpha::Opaque), true)};
    for (const auto& [frame, at] : {std::pair(frames[0], first), std::pair(frames[1], QPoint())}) {
        WebPMuxFrameInfo info{};
        info.bitstream = dataOf(frame);
        info.x_offset = at.x();
        info.y_offset = at.y();
        info.duration = 100;
        info.id = WEBP_CHUNK_ANMF;
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = WEBP_MUX_NO_BLEND;
        // The last argument has the muxer copy the frame's bytes, so they need not outlive the
        // call.
        EXPECT_EQ(WebPMuxPushFrame(mux, &info, 1), WEBP_MUX_OK);
    }
    return assembled(mux);
}

/// `source` shrunk to `size` by the exact average of the area that each pixel covers.
std::vector<Levels> areaAverage(const Bitmap& source, QSize size) {
    // Seldom a whole number: 900 pixels shrunk to 257 give about 3.5, so a source pixel may be
    // shared between two pixels of the result.
    const double across = 1.0 * source.width() / size.width();
    const double down = 1.0 * source.height() / size.height();
    // How much of source pixel `at` lies between `begin` and `end`.
    const auto overlap = [](int at, double begin, double end) {
        // Pixel 3 spans 3 to 4, so between 0 and 3.5 it counts for 0.5. Without the outer `max`, a
        // pixel outside the span would get a negative weight.
        return std::max(0.0, std::min(end, at + 1.0) - std::max(begin, 1.0 * at));
    };
    std::vector<Levels> average(static_cast<std::size_t>(size.width()) * size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            Levels sum{};
            // Runs over the source rows that the result's row touches, those it covers in part
            // included; the weight then says how much each one counts.
            for (int sy = static_cast<int>(y * down); sy < std::ceil((y + 1) * down); ++sy) {
                for (int sx = static_cast<int>(x * across); sx < std::ceil((x + 1) * across); ++sx) {
                    const double weight =
                        overlap(sx, x * across, (x + 1) * across) * overlap(sy, y * down, (y + 1) * down);
                    const Levels levels = levelsAt(source, sx, sy);
                    for (std::size_t c = 0; c < sum.size(); ++c)
                        sum[c] += weight * levels[c];
                }
            }
            // The weights of one pixel add up to the area it covers, `across * down`, so this
            // turns the sum into an average.
            for (double& level : sum)
                level /= across * down;
            average[static_cast<std::size_t>(y) * size.width() + x] = sum;
        }
    }
    return average;
}

// `mean` is taken over the four levels of all pixels and `most` is the largest single difference.
// `isPremultiplied` stays true while no colour level exceeds its pixel's alpha.
struct Apart {
    double mean = 0;
    double most = 0;
    bool isPremultiplied = true;
};

/// How far `picture`'s levels lie from `expected`'s, colour and alpha alike.
Apart apart(const Bitmap& picture, const std::vector<Levels>& expected) {
    // `expected` must hold the levels row by row for a picture of the same size, as `areaAverage`
    // returns them.
    Apart result;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Levels levels = levelsAt(picture, x, y);
            const Levels& wanted = expected[static_cast<std::size_t>(y) * picture.width() + x];
            for (std::size_t c = 0; c < levels.size(); ++c) {
                const double difference = std::abs(levels[c] - wanted[c]);
                result.mean += difference;
                result.most = std::max(result.most, difference);
                result.isPremultiplied = result.isPremultiplied && levels[c] <= levels[ALPHA];
            }
        }
    }
    result.mean /= 4.0 * static_cast<double>(picture.pixels().size());
    return result;
}

// Averaging straight colour would let the green of the clear ground into the soft rim. The
// averages are therefore taken of premultiplied levels, and the limits with alpha are tight enough
// to show such a fringe.
TEST(WebpDecoder, ShrinksAsTheExactAreaAverageOfThePremultipliedWholeDecode) {
    struct Case {
        const char* name;
        bool isLossless;
        Alpha alpha;
        /// In levels. An opaque lossy file is shrunk by libwebp as luma and chroma, before they are turned
        /// into colours, which shifts a hue edge a little.
        double mean;
        double most;
    };
    for (const Case& test : {Case{"lossy", false, Alpha::Opaque, 1.0, 12},
                             Case{"lossy, alpha", false, Alpha::Transparent, 0.5, 2},
                             Case{"lossless", true, Alpha::Opaque, 0.5, 2},
                             Case{"lossless, alpha", true, Alpha::Transparent, 0.5, 2}}) {
        const QByteArray file = webpOf(scene({900, 600}, test.alpha), test.isLossless);
        // The reference is the decoded file and not the scene, so what lossy coding itself changes
        // does not count as a difference.
        const auto whole = decoded(file);
        EXPECT_EQ(whole->isOpaque(), test.alpha == Alpha::Opaque) << test.name;
        // 450 halves the 900 x 600 picture exactly, while 257 makes pixels that straddle source
        // pixels.
        for (const int longSide : {450, 257}) {
            const auto reduced = decoded(file, {.maxLongSide = longSide});
            ASSERT_EQ(reduced->width(), longSide) << test.name;
            const Apart difference = apart(*reduced, areaAverage(*whole, reduced->size()));
            EXPECT_TRUE(difference.isPremultiplied) << test.name;
            EXPECT_LE(difference.mean, test.mean) << test.name << " at " << longSide;
            EXPECT_LE(difference.most, test.most) << test.name << " at " << longSide;
        }
    }
}

// The two files ask for the same reduced size and differ in their full one. At four bytes a pixel,
// 4096 x 4096 takes 64 MiB and is accepted, while 16383 x 16383, the largest that WebP allows,
// would take about 1 GiB and must be refused.
TEST(WebpDecoder, HoldsALosslessPictureWholeOnlyWithinTheLimit) {
    const auto within = decoded(test::flatWebp({4096, 4096}), {.maxLongSide = 2048});
    EXPECT_EQ(within->size(), QSize(2048, 2048));
    EXPECT_EQ(within->pixel(2047, 2047), 0xFF808080);

    // The small growth shows that the refusal comes before the pixels are allocated. The file is
    // built inside the measured call, so it counts as well.
    const long growth = peakGrowthOf([] {
        EXPECT_FALSE(decodePicture(test::flatWebp({16383, 16383}), {.maxLongSide = 2048}));
    });
    EXPECT_LT(growth, 16) << "the peak grew by so many MiB";
}

TEST(WebpDecoder, PlacesTheFirstFrameOfAnAnimationOnAClearCanvas) {
    const auto frame = noise({20, 16}, Alpha::Opaque);
    // Placed at (10, 6), the frame leaves clear canvas around it and the picture has transparency.
    // At the origin the canvas is just the frame's size, so nothing clear remains and the picture
    // must be opaque.
    for (const QPoint at : {QPoint(10, 6), QPoint()}) {
        const QByteArray file = animationOf(at.isNull() ? frame->size() : QSize(40, 30), at, *frame);
        const auto picture = decoded(file);
        EXPECT_EQ(picture->isOpaque(), at.isNull());
        const QRect place(at, frame->size());
        EXPECT_TRUE(matches(*picture, [&](int x, int y) {
            return place.contains(x, y) ? levelsAt(*frame, x - at.x(), y - at.y()) : Levels{};
        })) << at.x();
        // The long side is the width on both canvases, 40 or 20, so it is the width that becomes
        // 10.
        EXPECT_EQ(decoded(file, {.maxLongSide = 10})->width(), 10);
    }
}

/// `file` with an Exif chunk that holds one entry: the orientation `tag`.
QByteArray withOrientation(const QByteArray& file, int tag) {
    // `fromHex` skips the spaces. `tag` must be a single digit, as a second one would shift all
    // the digits after it.
    const QByteArray exif = QByteArray::fromHex("4d4d002a00000008 0001 01120003 00000001 000" +
                                                QByteArray::number(tag) + "0000 00000000");
    const WebPData picture = dataOf(file);
    const WebPData block = dataOf(exif);
    // The 1 here and in the next call makes the muxer copy the data, so it does not depend on the
    // local `exif`.
    WebPMux* mux = WebPMuxCreate(&picture, 1);
    EXPECT_EQ(WebPMuxSetChunk(mux, "EXIF", &block, 1), WEBP_MUX_OK);
    return assembled(mux);
}

TEST(WebpDecoder, TurnsThePictureUprightAsItsExifChunkAsks) {
    constexpr QSize SIZE(24, 16);
    const auto stored = noise(SIZE, Alpha::Opaque);
    // Where each pixel of the upright picture lies in the stored one, by tag: 2 to 4 mirror or turn by a
    // half, 5 and 7 mirror across a diagonal, 6 and 8 turn by a quarter clockwise and back.
    const int w = SIZE.width() - 1;
    const int h = SIZE.height() - 1;
    // Indexed by the tag less one. With tag 6 the upright picture is 16 x 24, and its top left
    // pixel comes from (0, 15), the bottom left of the stored 24 x 16.
    const std::array<std::function<QPoint(int, int)>, 8> sourceOf{
        [](int x, int y) { return QPoint(x, y); },          [=](int x, int y) { return QPoint(w - x, y); },
        [=](int x, int y) { return QPoint(w - x, h - y); }, [=](int x, int y) { return QPoint(x, h - y); },
        [](int x, int y) { return QPoint(y, x); },          [=](int x, int y) { return QPoint(y, h - x); },
        [=](int x, int y) { return QPoint(w - y, h - x); }, [=](int x, int y) { return QPoint(w - y, x); },
    };
    const QByteArray still = webpOf(*stored, true);
    const QByteArray animation = animationOf(SIZE, {}, *stored);
    for (int tag = 1; tag <= 8; ++tag) {
        // The orientation has to hold for a still picture and for the first frame of an animation
        // alike.
        for (const QByteArray& file : {still, animation}) {
            const auto upright = decoded(withOrientation(file, tag));
            ASSERT_EQ(upright->size(), tag >= 5 ? SIZE.transposed() : SIZE) << "tag " << tag;
            EXPECT_TRUE(matches(*upright,
                                [&](int x, int y) {
                                    const QPoint from = sourceOf.at(static_cast<std::size_t>(tag - 1))(x, y);
                                    return levelsAt(*stored, from.x(), from.y());
                                }))
                << "tag " << tag;
        }
        // From tag 5 on, the upright 16 x 24 halves to 8 x 12 exactly. Below that, 24 x 16 needs a
        // scale of 0.75 to reach the height of 12, which gives 18 x 12. Measuring the stored
        // picture instead would give the turned ones 12 x 18.
        EXPECT_EQ(decoded(withOrientation(still, tag), {.cover = QSize(8, 12)})->size(),
                  tag >= 5 ? QSize(8, 12) : QSize(18, 12))
            << "the cover is for the picture once upright; tag " << tag;
    }
}

TEST(WebpDecoder, RefusesCutAndDamagedFiles) {
    // With transparency the lossy file carries its alpha apart from its colour, so the cuts meet
    // both kinds of data.
    const QByteArray lossy = webpOf(scene({64, 48}, Alpha::Transparent), false);
    const QByteArray lossless = webpOf(scene({64, 48}, Alpha::Transparent), true);
    // A cut leaves the RIFF header as it was, so the file still claims its full length. At 99
    // percent only the tail of the data is gone.
    for (const QByteArray& file : {lossy, lossless}) {
        for (const int percent : {10, 50, 90, 99})
            EXPECT_FALSE(decodePicture(file.first(file.size() * percent / 100))) << percent;
    }
    // A lossy stream carries no check of its data, but a lossless one's prefix codes show damage.
    EXPECT_FALSE(decodePicture(QByteArray(lossless).replace(30, 8, QByteArray(8, '\xFF'))));
}

/// A chunk of a RIFF file: its name, its length and its payload, padded to an even length.
QByteArray chunk(const char* name, const QByteArray& payload) {
    // The length leaves out the padding byte: a payload of 3 bytes is written as length 3 but
    // makes a chunk of 12 bytes.
    QByteArray length(4, '\0');
    qToLittleEndian(static_cast<quint32>(payload.size()), length.data());
    return QByteArray(name, 4) + length + payload + QByteArray(payload.size() % 2, '\0');
}

// The RIFF chunk is the whole file, so the padding that `chunk` adds after an odd payload is cut
// off again. "WEBP" has an even length, so the parity of `chunks` alone decides.
QByteArray riff(const QByteArray& chunks) {
    const QByteArray file = chunk("RIFF", "WEBP" + chunks);
    return file.first(file.size() - chunks.size() % 2);
}

// Each side is stored less one, in 24 bits, low byte first: 512 x 512 becomes FF 01 00 FF 01 00.
// The width must be written first, since its fourth byte, zero for a side that fits, lands where
// the height begins.
QByteArray sides(QSize size) {
    QByteArray bytes(6, '\0');
    qToLittleEndian(static_cast<quint32>(size.width() - 1), bytes.data());
    qToLittleEndian(static_cast<quint16>(size.height() - 1), bytes.data() + 3);
    bytes[5] = static_cast<char>((size.height() - 1) >> 16);
    return bytes;
}

// Bits of the first byte of the extended header, joined with `|` when a file has several of these
// features.
constexpr char ALPHA_FLAG = 0x10;
constexpr char EXIF_FLAG = 0x08;
constexpr char ANIMATION_FLAG = 0x02;

// The extended header must be the first chunk after the RIFF header. Its payload is 10 bytes: the
// flags, three reserved zeros and the sides of the canvas.
QByteArray extendedHeader(char flags, QSize canvas) {
    return chunk("VP8X", QByteArray(1, flags) + QByteArray(3, '\0') + sides(canvas));
}

/// The chunks of a simple file, after its RIFF header.
QByteArray chunksOf(const QByteArray& file) {
    // "RIFF", the length and "WEBP" take four bytes each. The chunks keep their own headers, so
    // they can be put into another file or a frame as they are.
    return file.sliced(12);
}

/// The first frame of an animation, and the only one, placed at the origin for 100 ms.
QByteArray frameOf(QSize size, const QByteArray& pictureChunks) {
    // The explicit length of 4 is needed because the literal holds zero bytes, at the first of
    // which a plain string would end.
    return chunk("ANMF", QByteArray(6, '\0') + sides(size) + QByteArray("\x64\0\0\0", 4) + pictureChunks);
}

TEST(WebpDecoder, ReadsOnlyThePictureOfAFileOfAMillionChunksOrFrames) {
    constexpr QSize SIZE(64, 48);
    constexpr int MANY = 1'000'000;
    const QByteArray picture = chunksOf(test::flatWebp(SIZE));
    const QByteArray empty = chunk("JUNK", {});
    // The same bytes that `withOrientation` writes for tag 6, so a picture whose Exif is found
    // comes out with its sides swapped.
    const QByteArray turned = chunk("EXIF", QByteArray::fromHex("4d4d002a000000080001011200030000000100060000"
                                                                "00000000"));
    const QByteArray frame = frameOf(SIZE, picture);
    struct Case {
        const char* name;
        QByteArray file;
        QSize size;
    };
    // In the first and last case the Exif chunk lies at the very end, so it is found only by a
    // reader that gets past everything in between.
    const Case cases[]{
        {"chunks after the picture, then its Exif",
         riff(extendedHeader(EXIF_FLAG, SIZE) + picture + empty.repeated(MANY) + turned), SIZE.transposed()},
        {"chunks before the picture", riff(extendedHeader(0, SIZE) + empty.repeated(MANY) + picture), SIZE},
        {"frames, then their Exif",
         riff(extendedHeader(ANIMATION_FLAG | EXIF_FLAG, SIZE) + chunk("ANIM", QByteArray(6, '\0')) +
              frame.repeated(MANY / 5) + turned),
         SIZE.transposed()},
    };
    for (const Case& test : cases) {
        // Made after the cases, so the memory of the files built above is not part of what
        // decoding adds.
        const test::HeapPeak peak;
        const auto opened = decodePicture(test.file);
        // Read before the checks, whose own allocations could otherwise count.
        const std::optional<qint64> held = peak.bytes();
        ASSERT_TRUE(opened) << test.name << ": " << opened.error().message.toStdString();
        EXPECT_EQ((*opened)->size(), test.size) << test.name;
        EXPECT_EQ((*opened)->pixel(10, 10), 0xFF808080) << test.name;
        // The file is read once into memory, and then only the picture's chunks are kept of it.
        if (held) {
            // 2 MiB beyond the file is about two bytes for each of the million chunks, so even one
            // pointer kept per chunk, 8 MB in all, would break the limit.
            EXPECT_LT(*held, test.file.size() + (qint64{2} << 20)) << test.name;
        }
    }
}

TEST(WebpDecoder, RefusesALosslessStreamThatNamesMorePrefixCodesThanAPictureNeeds) {
    // 16,384 tiles of 4 x 4. libwebp's own encoder names at most 2,600 groups.
    constexpr QSize SIZE(512, 512);
    const QByteArray lossy = chunksOf(webpOf(scene(SIZE, Alpha::Opaque), false));
    enum Kind { STILL, ALPHA_PLANE, FIRST_FRAME };
    // Puts the same kind of lossless stream in the three places where a file may hold one: as the
    // picture itself, as the alpha of a lossy picture, and inside an animation's frame.
    const auto fileOf = [&](Kind kind, int numGroups) {
        switch (kind) {
        case ALPHA_PLANE:
            // The leading byte 1 says that the alpha is compressed as a lossless stream. The
            // colours come from the lossy chunk that follows.
            return riff(extendedHeader(ALPHA_FLAG, SIZE) +
                        chunk("ALPH", '\x01' + test::groupedLosslessStream(SIZE, numGroups)) + lossy);
        case FIRST_FRAME:
            return riff(extendedHeader(ANIMATION_FLAG, SIZE) + chunk("ANIM", QByteArray(6, '\0')) +
                        frameOf(SIZE, chunksOf(test::groupedWebp(SIZE, numGroups))));
        default:
            return test::groupedWebp(SIZE, numGroups);
        }
    };
    for (const Kind kind : {STILL, ALPHA_PLANE, FIRST_FRAME}) {
        // Below the 2,600 groups that the encoder may name, so a stream like this has to open.
        constexpr int NUM_SOUND = 2048;
        const auto sound = decoded(fileOf(kind, NUM_SOUND));
        ASSERT_EQ(sound->size(), SIZE) << kind;
        for (const QPoint at : {QPoint(0, 0), QPoint(511, 3), QPoint(21, 300), QPoint(511, 511)}) {
            // Tiles are counted row by row, 128 to a row, and the groups repeat after `NUM_SOUND`
            // tiles. At (21, 300) the tile is 75 * 128 + 5 = 9605, its group 1413 and its level
            // 133.
            const int level = (at.y() / 4 * 128 + at.x() / 4) % NUM_SOUND % 256;
            const QRgb pixel = sound->pixel(at.x(), at.y());
            // A lossless stream used as alpha carries its values in the green channel, so the
            // level seen as green in a picture turns up as alpha here.
            EXPECT_EQ(kind == ALPHA_PLANE ? qAlpha(pixel) : qGreen(pixel), level)
                << kind << " at " << at.x() << ", " << at.y();
        }

        const test::HeapPeak peak;
        // One group for every tile. The file is built after the measuring starts, so the 8 MiB
        // below has to cover it as well.
        EXPECT_FALSE(decodePicture(fileOf(kind, 16384))) << kind;
        if (const auto held = peak.bytes()) {
            EXPECT_LT(*held, qint64{8} << 20) << kind;
        }
    }
}

// What libwebp's encoder writes at every effort: its transforms, colour caches and entropy images are read
// to count the prefix codes, and the picture is libwebp's own whole decode.
TEST(WebpDecoder, OpensWhatLibwebpsEncoderWritesAtEveryEffort) {
    // Keeping the top two bits of each colour channel leaves at most 64 colours, few enough for
    // the encoder to use a palette, which holds up to 256.
    QImage fewColours = scene({300, 200}, Alpha::Opaque);
    for (int y = 0; y < fewColours.height(); ++y) {
        for (int x = 0; x < fewColours.width(); ++x)
            fewColours.setPixel(x, y, fewColours.pixel(x, y) & 0xFFC0C0C0);
    }
    const QImage pictures[]{scene({300, 200}, Alpha::Opaque), scene({300, 200}, Alpha::Transparent),
                            fewColours};
    for (int method = 0; method <= 6; ++method) {
        for (const QImage& picture : pictures) {
            for (const bool isLossless : {true, false}) {
                const QByteArray file = webpOf(picture, isLossless, method);
                int width = 0;
                int height = 0;
                // The reference comes as straight colour in a buffer that libwebp allocates and
                // the test has to free.
                std::uint8_t* const straight =
                    WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                   static_cast<std::size_t>(file.size()), &width, &height);
                ASSERT_NE(straight, nullptr);
                // The first image only wraps libwebp's buffer. The conversion gives `whole` pixels
                // of its own, premultiplied like the levels it is compared with, so the buffer can
                // be freed next.
                const QImage whole = QImage(straight, width, height, QImage::Format_ARGB32)
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                WebPFree(straight);
                const auto opened = decodePicture(file);
                ASSERT_TRUE(opened) << "effort " << method << ": " << opened.error().message.toStdString();
                EXPECT_TRUE(matches(**opened,
                                    [&](int x, int y) {
                                        const QRgb pixel = whole.pixel(x, y);
                                        return Levels{1.0 * qRed(pixel), 1.0 * qGreen(pixel),
                                                      1.0 * qBlue(pixel), 1.0 * qAlpha(pixel)};
                                    }))
                    << "effort " << method << (isLossless ? ", lossless" : ", lossy");
            }
        }
    }
}

}
}
