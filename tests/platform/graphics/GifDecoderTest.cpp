#include "platform/graphics/Codecs.h"
#include "platform/graphics/KernelTest.h"

#include <gif_lib.h>
#include <gmock/gmock.h>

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
    ColorMapObject* palette = GifMakeMapObject(256, colors.data());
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

}
}
