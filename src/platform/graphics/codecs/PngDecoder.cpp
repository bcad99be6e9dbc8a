#include "platform/graphics/codecs/PngDecoder.h"

#include "platform/graphics/codecs/DecodeDeadline.h"
#include "platform/graphics/codecs/DecodedRows.h"
#include "platform/graphics/codecs/PngChunkTracker.h"

#include <QIODevice>
#include <QRgb>

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>

namespace brimlux::inline platform {
namespace {

constexpr int MAX_MESSAGE = 200;
/// The most bytes that libpng allocates for one chunk other than the pixels. It reads only the palette and
/// the transparency, which are far smaller: every other ancillary chunk it passes over a piece at a time to
/// check its checksum, and holds none of it, whatever length it claims.
constexpr png_alloc_size_t MAX_CHUNK_BYTES = png_alloc_size_t{1} << 20;
constexpr const char* TOO_SLOW = "The PNG takes longer to read than any photograph";

/// One use of libpng, whose failures come back as values.
class PngReader {
public:
    explicit PngReader(QIODevice& file) : file_(file) {
        // Warnings are for damage that leaves the pixels sound, such as a skipped chunk whose checksum is
        // wrong.
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_structp, png_const_charp) {});
        if (png_ != nullptr) {
            info_ = png_create_info_struct(png_);
            png_set_read_fn(png_, this, read);
            png_set_chunk_malloc_max(png_, MAX_CHUNK_BYTES);
            // Reading stops at the last row, before the checksum at the end of the compressed stream: so
            // zlib need not sum every byte that it inflates, which for a large flat picture is much of its
            // time. Each chunk's own checksum still covers the bytes as the file holds them.
            png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
            // A negative count means every chunk but the critical ones and the transparency. With no reader
            // of unknown chunks set, libpng passes over each of them unheld; the Exif chunk, whose own reader
            // in libpng would allocate whatever length it claims, is read by the chunk tracker as it passes.
            png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
            // Called for each row once its pixels are in, before libpng finishes the stream after the last.
            png_set_read_user_transform_fn(png_, [](png_structp png, png_row_infop, png_bytep) {
                auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
                self.hasLastRow_ = self.isLastCall_;
            });
        }
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// A failure jumps out of `calls`, which therefore must hold nothing that has a destructor.
    Result<> attempt(const auto& calls) {
        if (png_ == nullptr || info_ == nullptr)
            return Error{"Out of memory for the PNG decoder"};
        if (setjmp(onFailure_) != 0)
            return isComplete_ ? Result<>{} : Result<>{Error{message_.data()}};
        calls();
        return {};
    }

    /// Says that the next `png_read_row` reads the last row, and whether that row holds pixels of the last
    /// pass. Once they are in, reading stops: libpng would otherwise inflate whatever the compressed stream
    /// holds after them, however long, and then read every chunk to the file's end.
    void lastRowFollows(bool holdsPixels) {
        isLastCall_ = true;
        hasLastRow_ = !holdsPixels;
    }

    /// Once the last row is in: checks the chunk that held it, then reads on to the end chunk for an Exif
    /// chunk that comes after the pixels, passing over the rest by their lengths.
    Result<> finish() {
        if (!chunks_.finishChunk(file_))
            return Error{"The PNG cannot be read: the file is damaged or cut short"};
        if (!chunks_.walkToEnd(file_))
            return Error{TOO_SLOW};
        return {};
    }

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }
    /// The first Exif chunk's, once read, or nothing.
    [[nodiscard]] std::optional<int> orientation() const { return chunks_.orientation(); }

private:
    [[noreturn]] static void fail(png_structp png, png_const_charp message) {
        auto& self = *static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(self.message_.data(), self.message_.size(), "The PNG cannot be read: %s", message);
        std::longjmp(self.onFailure_, 1);
    }

    static void read(png_structp png, png_bytep to, png_size_t count) {
        auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (self.hasLastRow_) {
            self.isComplete_ = true;
            std::longjmp(self.onFailure_, 1);
        }
        if (self.file_.read(reinterpret_cast<char*>(to), static_cast<qint64>(count)) !=
            static_cast<qint64>(count))
            png_error(png, "the file is cut short");
        self.chunks_.follow(std::span(to, count));
    }

    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    QIODevice& file_;
    PngChunkTracker chunks_;
    std::jmp_buf onFailure_{};
    std::array<char, MAX_MESSAGE> message_{};
    bool isLastCall_ = false;
    bool hasLastRow_ = false;
    bool isComplete_ = false;
};

/// Asks libpng for 8-bit blue, green, red and alpha in memory, the order of a bitmap's pixels, as it reads.
/// Returns whether the picture has transparency.
bool askForPixels(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    const bool hasKey = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    if (hasKey)
        png_set_tRNS_to_alpha(png);
    png_set_scale_16(png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixels are blue, green, red, alpha in memory");
    png_set_bgr(png);
    const bool hasAlpha = hasKey || (type & PNG_COLOR_MASK_ALPHA) != 0;
    if (!hasAlpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    return hasAlpha;
}

void premultiply(std::span<std::uint32_t> row) {
    std::ranges::transform(row, row.begin(), [](std::uint32_t pixel) { return qPremultiply(pixel); });
}

}

Result<Ref<Bitmap>> decodePng(QIODevice& file, const SizeChoice& keep) {
    PngReader reader(file);
    png_structp png = reader.png();
    png_infop info = reader.info();
    bool hasAlpha = false;
    int passes = 1;
    const auto header = reader.attempt([&] {
        png_read_info(png, info);
        hasAlpha = askForPixels(png, info);
        passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
    });
    if (!header)
        return header.error();
    const QSize stored(static_cast<int>(png_get_image_width(png, info)),
                       static_cast<int>(png_get_image_height(png, info)));
    if (png_get_rowbytes(png, info) != std::size_t{4} * png_get_image_width(png, info))
        return Error{"The PNG's pixels are of an unknown kind"};
    const Alpha alpha = hasAlpha ? Alpha::Transparent : Alpha::Opaque;
    const std::optional<int> tagBefore = reader.orientation();
    const Result<QSize> kept = keep(stored, tagBefore);
    if (!kept)
        return kept.error();
    auto rows = DecodedRows::start(stored, *kept, alpha);
    if (!rows)
        return rows.error();
    DecodedRows& into = **rows;

    // Each pass of an interlaced file adds pixels to every row, so all of them are held until the last: in
    // the picture itself when it is kept whole, else in a bounded buffer.
    std::optional<Ref<Bitmap>> whole;
    if (passes > 1 && into.picture()->size() == stored) {
        whole = into.picture();
    } else if (passes > 1) {
        if (qint64{stored.width()} * stored.height() > MAX_WHOLE_PIXELS)
            return Error{"The interlaced PNG is too large to be reduced"};
        auto all = Bitmap::tryAllocate(stored, alpha);
        if (!all)
            return all.error();
        whole = std::move(*all);
    }
    const std::span<std::uint32_t> wholePixels = whole ? (*whole)->editPixels() : std::span<std::uint32_t>();
    const auto width = static_cast<std::size_t>(stored.width());
    const auto height = static_cast<std::size_t>(stored.height());
    if (!wholePixels.empty()) {
        bool isSlow = false;
        const auto passesRead = reader.attempt([&] {
            for (int pass = 0; pass < passes; ++pass) {
                for (std::size_t y = 0; y < height; ++y) {
                    if (DecodeDeadline::hasPassed()) {
                        isSlow = true;
                        return;
                    }
                    // The last pass holds the odd rows.
                    if (pass == passes - 1 && y == height - 1)
                        reader.lastRowFollows(y % 2 == 1);
                    png_read_row(png, reinterpret_cast<png_bytep>(&wholePixels[y * width]), nullptr);
                }
            }
        });
        if (!passesRead)
            return passesRead.error();
        if (isSlow)
            return Error{TOO_SLOW};
    }
    for (std::size_t y = 0; y < height; ++y) {
        if (DecodeDeadline::hasPassed())
            return Error{TOO_SLOW};
        const std::span<std::uint32_t> row = into.next();
        if (wholePixels.empty()) {
            if (y == height - 1)
                reader.lastRowFollows(true);
            const auto read =
                reader.attempt([&] { png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr); });
            if (!read)
                return read.error();
        } else if (row.data() != &wholePixels[y * width]) {
            std::ranges::copy(wholePixels.subspan(y * width, width), row.begin());
        }
        if (hasAlpha)
            premultiply(row);
        into.add();
    }
    if (const Result<> finished = reader.finish(); !finished)
        return finished.error();
    if (const std::optional<int> tag = reader.orientation(); tag && !tagBefore)
        keep.orientationAfterPixels(*tag);
    return into.picture();
}

}
