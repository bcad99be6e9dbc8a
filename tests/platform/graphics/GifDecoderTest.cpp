#include "platform/graphics/Codecs.h"
#include "platform/graphics/KernelTest.h"

#include <gif_lib.h>
#include <gmock/gmock.h>

#include <random>

namespace brimlux::kerneltest {
namespace {

/// How a test GIF's first frame is stored. Colour i of a palette is (i, 255 - i, 3 i).
struct GifKind {
    QSize screen;
    QRect frame;
    bool isInterlaced = false;
    int transparent = NO_TRANSPARENT_COLOR;
    /// Given to the frame rather than the screen.
    bool isLocal = false;
    int background = 0;
    /// Of the palette: its code size is the bits that they take, and at least two.
    int colours = 256;
};

/// Writes a GIF through giflib; `fill(y, row)` gives each row of the frame its indices.
QByteArray gifOfRows(const GifKind& kind,
                     const std::function<void(int y, std::vector<GifPixelType>&)>& fill) {
    QByteArray file;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &file,
        [](GifFileType* writer, const GifByteType* data, int length) {
            static_cast<QByteArray*>(writer->UserData)->append(reinterpret_cast<const char*>(data), length);
            return length;
        },
        &error);
    std::array<GifColorType, 256> colors{};
    for (int i = 0; i < 256; ++i)
        colors[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                     static_cast<GifByteType>(3 * i)};
    ColorMapObject* palette = GifMakeMapObject(kind.colours, colors.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, kind.screen.width(), kind.screen.height(), 8, kind.background,
                      kind.isLocal ? nullptr : palette);
    if (kind.transparent != NO_TRANSPARENT_COLOR) {
        const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, kind.transparent};
        std::array<GifByteType, 4> block{};
        EGifGCBToExtension(&control, block.data());
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, block.size(), block.data());
    }
    const QRect& frame = kind.frame;
    EGifPutImageDesc(gif, frame.left(), frame.top(), frame.width(), frame.height(), kind.isInterlaced,
                     kind.isLocal ? palette : nullptr);
    std::vector<GifPixelType> row(static_cast<std::size_t>(frame.width()));
    // giflib writes the rows in the order given, which for an interlaced frame is that of its four passes.
    const auto passes = kind.isInterlaced ? std::vector<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                                          : std::vector<std::pair<int, int>>{{0, 1}};
    for (const auto& [first, step] : passes) {
        for (int y = first; y < frame.height(); y += step) {
            fill(y, row);
            EGifPutLine(gif, row.data(), frame.width());
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(palette);
    return file;
}

GifPixelType pattern(int x, int y) {
    return static_cast<GifPixelType>((x * 7 + y * 13) % 256);
}

QByteArray gifOf(const GifKind& kind) {
    return gifOfRows(kind, [](int y, std::vector<GifPixelType>& row) {
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = pattern(static_cast<int>(x), y);
    });
}

/// Where each block of the first frame's pixels starts in a file of `gifOf` that has a global palette.
std::vector<qsizetype> pixelBlocksOf(const QByteArray& file) {
    constexpr qsizetype HEADER = 13, PALETTE = 3 * 256, CONTROL = 8, DESCRIPTOR = 10, CODE_SIZE = 1;
    qsizetype at = HEADER + PALETTE + (file[HEADER + PALETTE] == '!' ? CONTROL : 0) + DESCRIPTOR + CODE_SIZE;
    std::vector<qsizetype> starts;
    for (; at < file.size() && file[at] != 0; at += 1 + static_cast<std::uint8_t>(file[at]))
        starts.push_back(at);
    return starts;
}

Argb colourOf(int index) {
    return packArgb(255, index, 255 - index, 3 * index % 256);
}

TEST(GifDecoder, PlacesTheFirstFrameOnItsScreenInItsColours) {
    struct Case {
        const char* name;
        GifKind kind;
    };
    const std::vector<Case> cases{
        {"global palette", {{23, 17}, {0, 0, 23, 17}}},
        {"local palette", {{23, 17}, {0, 0, 23, 17}, false, NO_TRANSPARENT_COLOR, true}},
        {"transparent index", {{23, 17}, {0, 0, 23, 17}, false, 20}},
        {"offset over the background", {{40, 30}, {9, 5, 23, 17}, false, NO_TRANSPARENT_COLOR, false, 77}},
        {"offset and transparent", {{40, 30}, {9, 5, 23, 17}, false, 20, false, 77}},
        {"beyond its screen", {{20, 10}, {9, 5, 23, 17}}},
        {"interlaced", {{40, 30}, {9, 5, 23, 17}, true}},
        {"off the origin of an empty screen", {{0, 0}, {10, 2, 5, 5}}},
        {"interlaced on an empty screen", {{0, 0}, {3, 7, 6, 11}, true}},
        {"wider than its screen", {{8, 40}, {2, 1, 30, 4}, false, 20}},
        {"far along a short screen", {{16, 4}, {65'000, 3, 7, 2}}},
    };
    for (const Case& test : cases) {
        const GifKind& kind = test.kind;
        const auto picture = decoded(gifOf(kind));
        const QSize screen(std::max(kind.screen.width(), kind.frame.right() + 1),
                           std::max(kind.screen.height(), kind.frame.bottom() + 1));
        ASSERT_EQ(picture->size(), screen) << test.name;
        EXPECT_EQ(picture->isOpaque(), kind.transparent == NO_TRANSPARENT_COLOR) << test.name;
        const Argb background = picture->isOpaque() ? colourOf(kind.background) : TRANSPARENT;
        EXPECT_TRUE(matches(*picture, [&](int x, int y) {
            const QPoint at(x, y);
            const int index = pattern(x - kind.frame.left(), y - kind.frame.top());
            const Argb expected = !kind.frame.contains(at)    ? background
                                  : index == kind.transparent ? TRANSPARENT
                                                              : colourOf(index);
            return levelsAt(*Bitmap::create({1, 1}, Alpha::Transparent, expected), 0, 0);
        })) << test.name;
    }
}

TEST(GifDecoder, ReadsAnInterlacedFrameAsItsPlainTwinAtEverySize) {
    GifKind kind{{61, 45}, {0, 0, 61, 45}};
    const QByteArray plain = gifOf(kind);
    kind.isInterlaced = true;
    const QByteArray interlaced = gifOf(kind);
    for (const DecodeOptions& options : {DecodeOptions{}, DecodeOptions{.maxLongSide = 20}}) {
        const auto twin = decoded(plain, options);
        EXPECT_TRUE(std::ranges::equal(decoded(interlaced, options)->pixels(), twin->pixels()))
            << twin->width();
    }
}

TEST(GifDecoder, ShrinksAHugeFlatFrameWhileReadingItAndNeverHoldsItWhole) {
    constexpr int SIDE = 16'000;
    // Colour 255 in the top left quarter, 0 elsewhere.
    const QByteArray file =
        gifOfRows({{SIDE, SIDE}, {0, 0, SIDE, SIDE}}, [](int y, std::vector<GifPixelType>& row) {
            std::ranges::fill(row, 0);
            if (y < SIDE / 2)
                std::fill_n(row.begin(), SIDE / 2, 255);
        });
    Ref<Bitmap> picture;
    const long growth = peakGrowthOf([&] { picture = decoded(file, {.maxLongSide = 2048}); });
    EXPECT_EQ(picture->size(), QSize(2048, 2048));
    EXPECT_EQ(picture->pixel(0, 0), colourOf(255));
    EXPECT_EQ(picture->pixel(2047, 2047), colourOf(0));
    EXPECT_LT(growth, (long{SIDE} * SIDE) >> 20) << "the peak grew by so many MiB";

    // An interlaced frame is held whole, and only up to the limit.
    constexpr int BEYOND = 6000;
    const GifKind interlaced{{BEYOND, BEYOND}, {0, 0, BEYOND, BEYOND}, true};
    EXPECT_FALSE(decodePicture(
        gifOfRows(interlaced, [](int, std::vector<GifPixelType>& row) { std::ranges::fill(row, 0); }),
        {.maxLongSide = 2048}));
}

TEST(GifDecoder, RefusesCutAndDamagedFrames) {
    const QByteArray file = gifOf({{40, 30}, {0, 0, 40, 30}});
    for (const int percent : {2, 30, 70, 95})
        EXPECT_FALSE(decodePicture(file.first(file.size() * percent / 100))) << percent;
    EXPECT_FALSE(decodePicture(gifOf({{40, 30}, {0, 0, 0, 0}}))) << "an empty frame";
}

TEST(GifDecoder, OpensAFileCutJustAfterItsLastPixelWithNothingLost) {
    for (const bool isInterlaced : {false, true}) {
        const QByteArray file = gifOf({{70, 50}, {3, 2, 61, 45}, isInterlaced, 20});
        const auto whole = decoded(file);
        // The file ends with the empty block that closes the pixels, then the trailer.
        ASSERT_TRUE(file.endsWith(QByteArray("\0;", 2)));
        for (const int cut : {1, 2}) {
            const auto picture = decoded(file.chopped(cut));
            EXPECT_TRUE(std::ranges::equal(picture->pixels(), whole->pixels())) << isInterlaced << cut;
        }
        // A file cut between two blocks of pixels still lacks some of them.
        const qsizetype lastBlock = pixelBlocksOf(file).back();
        EXPECT_FALSE(decodePicture(file.first(lastBlock))) << isInterlaced;
        EXPECT_FALSE(decodePicture(file.first(lastBlock + 1))) << isInterlaced;
    }
}

/// A GIF of a 4-colour frame of `size`, whose pixels are the three-bit `codes` at the frame's code size of
/// two: 0 to 3 the colours, 4 the clear code and 5 the end. Each code stays three bits while no more than two
/// pixels come between clears.
QByteArray gifOfCodes(QSize size, const std::vector<int>& codes) {
    QByteArray stream;
    unsigned bits = 0;
    int count = 0;
    for (const int code : codes) {
        bits |= static_cast<unsigned>(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            stream += static_cast<char>(bits & 0xFF);
    }
    if (count > 0)
        stream += static_cast<char>(bits);
    QByteArray file = "GIF89a";
    const auto word = [&](int value) { file += static_cast<char>(value & 0xFF) + QByteArray(1, value >> 8); };
    word(size.width());
    word(size.height());
    file += QByteArray::fromHex("810000 ff0000 00ff00 0000ff ffffff 2c00000000");
    word(size.width());
    word(size.height());
    file += QByteArray::fromHex("0002");
    for (qsizetype at = 0; at < stream.size(); at += 255) {
        const QByteArray block = stream.mid(at, 255);
        file += static_cast<char>(block.size()) + block;
    }
    return file + QByteArray::fromHex("003b");
}

// Every code but a clear gives a pixel, and a clear matters only once a pixel has come since the last: so an
// encoder needs at most two codes a pixel, and a stream of more is refused before it is expanded.
TEST(GifDecoder, RefusesFarMoreCodesThanItsPixelsNeedAndOpensAClearBeforeEachPixel) {
    constexpr QSize SIZE(64, 32);
    const int pixels = SIZE.width() * SIZE.height();
    struct Case {
        const char* name;
        int clearsBefore;
        int pixelsPerClear;
        bool opens;
    };
    for (const auto& [name, clearsBefore, pixelsPerClear, opens] :
         {Case{"a clear before each pixel", 0, 1, true}, Case{"a clear every two pixels", 0, 2, true},
          Case{"a thousand clears before the frame", 1'000, 2, true},
          Case{"a million clears before the frame", 1'000'000, 2, false}}) {
        std::vector<int> codes(static_cast<std::size_t>(clearsBefore), 4);
        for (int at = 0; at < pixels; ++at) {
            if (at % pixelsPerClear == 0)
                codes.push_back(4);
            codes.push_back(at % 4);
        }
        codes.push_back(5);
        const auto picture = decodePicture(gifOfCodes(SIZE, codes));
        ASSERT_EQ(static_cast<bool>(picture), opens) << name;
        if (opens) {
            EXPECT_EQ((*picture)->pixel(2, 0), 0xFF0000FF) << name;
            EXPECT_EQ((*picture)->pixel(63, 31), 0xFFFFFFFF) << name;
        }
    }
    // Nor may a frame of one pixel follow them.
    EXPECT_FALSE(decodePicture(gifOfCodes({1, 1}, [] {
        std::vector<int> codes(100'000, 4);
        codes.insert(codes.end(), {0, 5});
        return codes;
    }())));
}

// Noise fills the code table again and again, at the smallest code size and the largest: each time the
// encoder clears it, and the codes widen to twelve bits between.
TEST(GifDecoder, ReadsNoiseThatFillsTheTableAtEveryCodeSize) {
    for (const int colours : {4, 256}) {
        std::minstd_rand random(static_cast<unsigned>(colours));
        const QSize size(301, 207);
        std::vector<GifPixelType> indices(static_cast<std::size_t>(size.width() * size.height()));
        // Runs of one colour, so that some strings grow long.
        for (std::size_t at = 0; at < indices.size(); ++at)
            indices[at] = random() % 4 == 0 ? indices[at - (at > 0 ? 1 : 0)]
                                            : static_cast<GifPixelType>(random() % colours);
        const QByteArray file =
            gifOfRows({.screen = size, .frame = {0, 0, size.width(), size.height()}, .colours = colours},
                      [&](int y, std::vector<GifPixelType>& row) {
                          std::copy_n(indices.begin() + y * size.width(), size.width(), row.begin());
                      });
        const auto picture = decoded(file);
        EXPECT_TRUE(matches(*picture, [&](int x, int y) {
            const Argb expected = colourOf(indices[static_cast<std::size_t>(y * size.width() + x)]);
            return levelsAt(*Bitmap::create({1, 1}, Alpha::Opaque, expected), 0, 0);
        })) << colours;
    }
}

}
}
