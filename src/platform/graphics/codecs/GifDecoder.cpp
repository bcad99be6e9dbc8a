#include "platform/graphics/codecs/GifDecoder.h"

#include "platform/graphics/codecs/DecodeDeadline.h"
#include "platform/graphics/codecs/DecodedRows.h"
#include "platform/graphics/codecs/GifCodes.h"

#include <gif_lib.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace brimlux::inline platform {
namespace {

/// The rows of an interlaced frame come in four passes: every eighth from the top, every eighth from the
/// fifth, every fourth from the third, then the odd ones.
constexpr std::array<std::pair<int, int>, 4> INTERLACED_PASSES{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

using Palette = std::array<Argb, 256>;

constexpr const char* TOO_SLOW = "The GIF takes longer to read than any photograph";

struct Closer {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, Closer>;

/// The bytes that giflib has not read yet.
struct Source {
    QByteArrayView rest;
    /// Whether the end of the file has stood in for a block's terminator.
    bool hasEnded = false;
};

/// A file that ends where giflib looks for the length of a block reads once as if it went on with the empty
/// block that ends a run: so a frame whose pixels are all in opens though its terminator and trailer were
/// cut. A frame cut short still fails, as its decoder finds no pixels in that block.
int readFrom(GifFileType* gif, GifByteType* to, int count) {
    auto& source = *static_cast<Source*>(gif->UserData);
    if (source.rest.isEmpty() && count == 1 && !source.hasEnded) {
        source.hasEnded = true;
        *to = 0;
        return 1;
    }
    const auto taken = std::min<qsizetype>(count, source.rest.size());
    std::copy_n(source.rest.data(), taken, to);
    source.rest = source.rest.sliced(taken);
    return static_cast<int>(taken);
}

Error failure(const GifFileType& gif) {
    return Error{QString("The GIF is cut short or damaged: %1").arg(GifErrorString(gif.Error))};
}

/// Indices beyond the colour map are black, as the map's own unused entries are.
Palette paletteOf(const ColorMapObject* map, int transparent) {
    Palette palette;
    palette.fill(opaque(0));
    for (int i = 0; map != nullptr && i < std::min(map->ColorCount, int{palette.size()}); ++i) {
        const GifColorType& color = map->Colors[i];
        palette[i] = packArgb(255, color.Red, color.Green, color.Blue);
    }
    if (transparent >= 0 && transparent < int{palette.size()})
        palette[transparent] = TRANSPARENT;
    return palette;
}

/// Reads the records before the first frame and that frame's descriptor. Returns its transparent index, or
/// -1 for none.
Result<int> readToFrame(GifFileType& gif) {
    int transparent = NO_TRANSPARENT_COLOR;
    for (GifRecordType record{}; DGifGetRecordType(&gif, &record) == GIF_OK;) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(&gif) == GIF_OK ? Result<int>(transparent) : failure(gif);
        if (record == TERMINATE_RECORD_TYPE)
            return Error{"The GIF has no picture"};
        if (record != EXTENSION_RECORD_TYPE)
            continue;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR)
            return failure(gif);
        GraphicsControlBlock control{};
        if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
        while (block != nullptr) {
            if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR)
                return failure(gif);
        }
    }
    return failure(gif);
}

/// The logical screen grown to hold the whole of the frame, which some files place partly or wholly off
/// the screen that they declare, even one of no pixels: the rows are written at the frame's offset, so the
/// canvas reaches at least to the frame's far edges. Each side and offset is of 16 bits.
QSize screenHolding(const GifImageDesc& frame, QSize declared) {
    return declared.expandedTo(QSize(frame.Left + frame.Width, frame.Top + frame.Height));
}

}

Result<Ref<Bitmap>> decodeGif(QByteArrayView bytes, const SizeChoice& keep) {
    Source source{bytes};
    int error = 0;
    const GifFile gif(DGifOpen(&source, readFrom, &error));
    if (!gif)
        return Error{QString("The GIF's header is damaged: %1").arg(GifErrorString(error))};
    const auto transparent = readToFrame(*gif);
    if (!transparent)
        return transparent.error();

    const GifImageDesc& frame = gif->Image;
    if (frame.Width == 0 || frame.Height == 0)
        return Error{"The GIF's frame is empty"};
    const QSize stored = screenHolding(frame, QSize(gif->SWidth, gif->SHeight));
    const QRect place(frame.Left, frame.Top, frame.Width, frame.Height);
    const Palette palette = paletteOf(frame.ColorMap ? frame.ColorMap : gif->SColorMap, *transparent);
    const bool hasAlpha = *transparent != NO_TRANSPARENT_COLOR;
    const ColorMapObject* screenColors = gif->SColorMap;
    const Argb background = hasAlpha ? TRANSPARENT
                            : screenColors && gif->SBackGroundColor < screenColors->ColorCount
                                ? paletteOf(screenColors, -1)[gif->SBackGroundColor]
                                : opaque(0);

    const Result<QSize> kept = keep(stored);
    if (!kept)
        return kept.error();
    auto rows = DecodedRows::start(stored, *kept, hasAlpha ? Alpha::Transparent : Alpha::Opaque);
    if (!rows)
        return rows.error();
    DecodedRows& into = **rows;

    const auto width = static_cast<std::size_t>(place.width());
    const qint64 framePixels = qint64{place.width()} * place.height();
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif.get(), &codeSize, &block) == GIF_ERROR)
        return failure(*gif);
    // giflib has read the first block into its buffer. The rest are read where they lie in the file, as
    // giflib would read them but for its copy: a block that the file cuts short, like the end of the blocks,
    // ends the stream.
    std::optional<std::span<const std::uint8_t>> firstBlock;
    if (block != nullptr)
        firstBlock.emplace(block + 1, block[0]);
    GifCodes codes(codeSize, framePixels, [&]() -> std::span<const std::uint8_t> {
        if (firstBlock)
            return std::exchange(firstBlock, std::nullopt).value();
        const QByteArrayView rest = block != nullptr ? source.rest : QByteArrayView();
        const qsizetype length = rest.isEmpty() ? 0 : static_cast<std::uint8_t>(rest.front());
        if (length == 0 || rest.size() <= length)
            return {};
        source.rest = rest.sliced(1 + length);
        return std::span(reinterpret_cast<const std::uint8_t*>(rest.data()) + 1,
                         static_cast<std::size_t>(length));
    });
    std::vector<GifPixelType> indices;
    if (frame.Interlace) {
        if (framePixels > MAX_WHOLE_PIXELS)
            return Error{"The interlaced GIF is too large to be reduced"};
        indices.resize(static_cast<std::size_t>(framePixels));
        for (const auto& [first, step] : INTERLACED_PASSES) {
            for (int y = first; y < place.height(); y += step) {
                if (DecodeDeadline::hasPassed())
                    return Error{TOO_SLOW};
                if (const Result<> read = codes.read(std::span(indices).subspan(y * width, width)); !read)
                    return read.error();
            }
        }
    } else {
        indices.resize(width);
    }

    for (int y = 0; y < stored.height(); ++y) {
        if (DecodeDeadline::hasPassed())
            return Error{TOO_SLOW};
        const std::span<std::uint32_t> row = into.next();
        std::ranges::fill(row, background);
        if (y >= place.top() && y <= place.bottom()) {
            GifPixelType* line = indices.data();
            if (frame.Interlace) {
                line += (y - place.top()) * width;
            } else if (const Result<> read = codes.read(indices); !read) {
                return read.error();
            }
            std::transform(line, line + width, row.begin() + place.left(),
                           [&](GifPixelType index) { return palette[index]; });
        }
        into.add();
    }
    return into.picture();
}

}
