#include "platform/graphics/codecs/JpegDecoder.h"

#include "platform/graphics/codecs/DecodeDeadline.h"
#include "platform/graphics/codecs/DecodedRows.h"
#include "platform/graphics/codecs/Exif.h"
#include "platform/graphics/codecs/JpegWarnings.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <vector>

// libjpeg needs <cstdio> before it, and its list of messages needs its settings before that.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace brimlux::inline platform {
namespace {

constexpr unsigned MAX_REDUCTION = 8;
/// The byte order of a bitmap's pixels.
constexpr J_COLOR_SPACE PIXEL_ORDER =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
/// A progressive file, or one whose channels come in scans of their own, holds every coefficient until its
/// last scan: two bytes a pixel for each full-sized channel. At most as many as a photograph of
/// `MAX_WHOLE_PIXELS` with four inks at full resolution, a print shop's file, holds.
constexpr qint64 MAX_COEFFICIENT_BYTES = MAX_WHOLE_PIXELS * 4 * static_cast<qint64>(sizeof(JCOEF));
/// What libjpeg may allocate beyond the coefficients: tables, and rows for its filters and colours.
constexpr qint64 WORKING_BYTES = qint64{64} << 20;
/// Each scan passes over every block of its channels, so a file that repeats scans could hold the decoder
/// for minutes. Ordinary progressive files make five or six passes, and one of a hundred scans about fifty;
/// one that sends each coefficient of each full-sized channel in a scan of its own, then refines each once,
/// makes 128.
constexpr long MAX_PASSES = 128;
/// What the decoder reads from the file at a time.
constexpr std::size_t READ_BYTES = std::size_t{64} << 10;

/// The blocks of the channels in `info`'s present scan, or of all of them: at most ten channels of
/// 2^13 x 2^13 blocks each, so no sum of them overflows.
std::int64_t blocksOf(const jpeg_decompress_struct& info, bool inScan) {
    std::int64_t blocks = 0;
    for (int i = 0; i < (inScan ? info.comps_in_scan : info.num_components); ++i) {
        const jpeg_component_info& channel = inScan ? *info.cur_comp_info[i] : info.comp_info[i];
        blocks += static_cast<std::int64_t>(channel.width_in_blocks) * channel.height_in_blocks;
    }
    return blocks;
}

/// The bytes of coefficients that libjpeg holds for a file of several scans, or 0. Each channel's blocks are
/// rounded up to whole units of its sampling, as libjpeg stores them.
qint64 coefficientBytesOf(jpeg_decompress_struct& info) {
    if (jpeg_has_multiple_scans(&info) == FALSE)
        return 0;
    qint64 bytes = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& channel = info.comp_info[i];
        const auto roundedUp = [](qint64 blocks, qint64 unit) { return (blocks + unit - 1) / unit * unit; };
        bytes += roundedUp(channel.width_in_blocks, channel.h_samp_factor) *
                 roundedUp(channel.height_in_blocks, channel.v_samp_factor) * DCTSIZE2 *
                 static_cast<qint64>(sizeof(JCOEF));
    }
    return bytes;
}

/// What `call` returns, for libjpeg, through whose frames no exception may pass: one becomes libjpeg's own
/// failure, raised once the exception is done with.
template <typename Call>
std::invoke_result_t<Call> guarded(j_decompress_ptr decompress, const Call& call) {
    int code = JERR_OUT_OF_MEMORY;
    try {
        return call();
    } catch (const std::bad_alloc&) {
    } catch (...) {
        code = JERR_FILE_READ;
    }
    ERREXIT1(decompress, code, 0);
    __builtin_unreachable();
}

/// One use of libjpeg, whose failures come back as values. It reads the file as libjpeg asks, and of the
/// application segments only the first Exif one, for the orientation.
class Decompressor {
public:
    explicit Decompressor(QIODevice& file) : file_(file), buffer_(READ_BYTES) {
        info.err = jpeg_std_error(&errors_);
        info.client_data = this;
        errors_.error_exit = [](j_common_ptr common) { fail(common, "The JPEG cannot be read: "); };
        errors_.emit_message = [](j_common_ptr common, int level) {
            // Below zero, a warning; above, a trace.
            if (level < 0 && losesPixels(common->err->msg_code, common->err->msg_parm.i))
                fail(common, "Part of the JPEG is damaged or missing: ");
        };
        progress_.progress_monitor = [](j_common_ptr common) { self(common).onProgress(); };
        source_.init_source = [](j_decompress_ptr) {};
        source_.fill_input_buffer = [](j_decompress_ptr decompress) {
            return guarded(decompress, [&] { return self(decompress).fill(); });
        };
        source_.skip_input_data = [](j_decompress_ptr decompress, long count) {
            guarded(decompress, [&] { self(decompress).skip(count); });
        };
        source_.resync_to_restart = jpeg_resync_to_restart;
        source_.term_source = [](j_decompress_ptr) {};
        // Bytes that are already in memory are read where they lie, rather than copied a buffer at a time.
        if (auto* memory = qobject_cast<QBuffer*>(&file)) {
            const QByteArray& bytes = memory->data();
            const qint64 from = memory->pos();
            source_.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.constData()) + from;
            source_.bytes_in_buffer = static_cast<std::size_t>(bytes.size() - from);
            memory->seek(bytes.size());
        }
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() { jpeg_destroy_decompress(&info); }

    /// A failure jumps out of `calls`, which therefore must hold nothing that has a destructor.
    Result<> attempt(const auto& calls) {
        if (setjmp(onFailure_) != 0)
            return Error{message_.data()};
        calls();
        return {};
    }

    /// Makes the decompressor, and readies it to read the file's header.
    void create() {
        jpeg_create_decompress(&info);
        info.src = &source_;
        info.progress = &progress_;
        info.mem->max_memory_to_use = WORKING_BYTES;
        jpeg_set_marker_processor(&info, JPEG_APP0 + 1, [](j_decompress_ptr decompress) {
            guarded(decompress, [&] { self(decompress).readApplicationSegment(); });
            return TRUE;
        });
    }

    /// Refuses a file that would hold more coefficients than any photograph, and lets libjpeg hold them. Call
    /// once the header is read.
    Result<> allowCoefficients(qint64 bytes) {
        if (bytes > MAX_COEFFICIENT_BYTES)
            return Error{"The progressive JPEG is larger than any photograph that can be opened"};
        info.mem->max_memory_to_use = static_cast<long>(bytes + WORKING_BYTES);
        return {};
    }

    [[nodiscard]] std::optional<int> orientation() const { return orientation_; }

    /// Whether the file ended before its end marker, where libjpeg looked for more.
    [[nodiscard]] bool hasEnded() const { return hasEnded_; }

    /// Whether every channel came in a scan, which a file must show whether or not its end marker came. Call
    /// once the rows are read.
    [[nodiscard]] bool hasEveryChannel() const { return scannedChannels_ == (1U << info.num_components) - 1; }

    /// Whether every channel came and, in a progressive file, every coefficient was refined to its last bit:
    /// so a file whose end marker is missing lost no pixels. Call once the rows are read.
    [[nodiscard]] bool hasEveryCoefficient() const {
        if (!hasEveryChannel())
            return false;
        if (!info.progressive_mode)
            return true;
        for (int channel = 0; channel < info.num_components; ++channel) {
            if (!std::ranges::all_of(std::span(info.coef_bits[channel], DCTSIZE2),
                                     [](int bits) { return bits == 0; }))
                return false;
        }
        return true;
    }

    /// Refuses a scan whose data goes on past what its blocks used, as it does when bytes were lost or
    /// added inside it: libjpeg would skip the rest as stray bytes before the next marker. Looks only at the
    /// bytes where libjpeg left off, never at what follows the next marker, which for the last scan is
    /// whatever the file holds after the picture. Each scan is looked at once, when all its rows are in.
    void checkEndOfScan() {
        if (info.total_iMCU_rows == 0 || info.input_iMCU_row < info.total_iMCU_rows ||
            info.input_scan_number == endedScan_)
            return;
        endedScan_ = info.input_scan_number;
        if (!isAtMarker())
            fail("Part of the JPEG is damaged or missing: a scan holds more data than its pixels");
    }

    jpeg_decompress_struct info{};

private:
    static Decompressor& self(j_common_ptr common) {
        return *static_cast<Decompressor*>(common->client_data);
    }
    static Decompressor& self(j_decompress_ptr decompress) {
        return *static_cast<Decompressor*>(decompress->client_data);
    }

    /// Fails with libjpeg's message after `prefix`.
    [[noreturn]] static void fail(j_common_ptr common, const char* prefix) {
        Decompressor& decompressor = self(common);
        std::array<char, JMSG_LENGTH_MAX> detail{};
        common->err->format_message(common, detail.data());
        std::snprintf(decompressor.message_.data(), decompressor.message_.size(), "%s%s", prefix,
                      detail.data());
        std::longjmp(decompressor.onFailure_, 1);
    }

    [[noreturn]] void fail(const char* message) {
        std::snprintf(message_.data(), message_.size(), "%s", message);
        std::longjmp(onFailure_, 1);
    }

    // Called at least once a scan, before it is read, and then for every row of blocks; and once a scan's
    // last row is in, before the markers after it are read.
    void onProgress() {
        if (DecodeDeadline::hasPassed())
            fail("The JPEG takes longer to read than any photograph");
        checkEndOfScan();
        if (info.input_scan_number == scan_ || info.comps_in_scan == 0)
            return;
        scan_ = info.input_scan_number;
        for (int index = 0; index < info.comps_in_scan; ++index)
            scannedChannels_ |= 1U << info.cur_comp_info[index]->component_index;
        if (__builtin_add_overflow(blocksRead_, blocksOf(info, true), &blocksRead_) ||
            blocksRead_ > MAX_PASSES * blocksOf(info, false))
            fail("The JPEG has more scans than any photograph");
    }

    /// Whether libjpeg's reading stopped at a marker, after any bytes of 0xFF that pad it, or at the end of
    /// the file. The entropy decoder may already have read the marker, which it then keeps as unread.
    bool isAtMarker() {
        if (info.unread_marker != 0)
            return true;
        holdAhead(2);
        const std::span ahead(source_.next_input_byte, source_.bytes_in_buffer);
        if (ahead.empty())
            return true;
        if (ahead.front() != 0xFF)
            return false;
        // 0xFF then 0 is a byte of data; a run of padding that outlasts the buffer ends at a marker or at
        // the file's end, and is taken for one.
        const std::span rest = ahead.subspan(1);
        const auto code = std::ranges::find_if(rest, [](JOCTET byte) { return byte != 0xFF; });
        return code == rest.end() || *code != 0;
    }

    /// Keeps the unread bytes and reads more after them until at least `count` are held, or the file ends.
    /// Bytes already in memory are all held.
    void holdAhead(std::size_t count) {
        const JOCTET* at = source_.next_input_byte;
        const bool isInBuffer = at != nullptr && std::less_equal<>()(buffer_.data(), at) &&
                                std::less_equal<>()(at, buffer_.data() + buffer_.size());
        if (source_.bytes_in_buffer >= count || !isInBuffer)
            return;
        std::memmove(buffer_.data(), source_.next_input_byte, source_.bytes_in_buffer);
        source_.next_input_byte = buffer_.data();
        const qint64 read = file_.read(reinterpret_cast<char*>(buffer_.data()) + source_.bytes_in_buffer,
                                       static_cast<qint64>(buffer_.size() - source_.bytes_in_buffer));
        source_.bytes_in_buffer += static_cast<std::size_t>(std::max<qint64>(read, 0));
    }

    boolean fill() {
        const qint64 read =
            file_.read(reinterpret_cast<char*>(buffer_.data()), static_cast<qint64>(buffer_.size()));
        source_.next_input_byte = buffer_.data();
        if (read <= 0) {
            // libjpeg reads a made-up end marker. Data that it still needs is then missing, which it warns
            // of, and a scan that never came is found by `hasEveryCoefficient`.
            hasEnded_ = true;
            buffer_[0] = 0xFF;
            buffer_[1] = JPEG_EOI;
            source_.bytes_in_buffer = 2;
        } else {
            source_.bytes_in_buffer = static_cast<std::size_t>(read);
        }
        return TRUE;
    }

    void skip(long count) {
        if (count <= 0)
            return;
        const auto wanted = static_cast<std::size_t>(count);
        if (wanted <= source_.bytes_in_buffer) {
            source_.next_input_byte += wanted;
            source_.bytes_in_buffer -= wanted;
            return;
        }
        const auto beyond = static_cast<qint64>(wanted - source_.bytes_in_buffer);
        source_.bytes_in_buffer = 0;
        // A file that ends inside the skip is found short on the next read.
        file_.skip(beyond);
    }

    int nextByte() {
        if (source_.bytes_in_buffer == 0)
            fill();
        --source_.bytes_in_buffer;
        return *source_.next_input_byte++;
    }

    /// Reads the first Exif segment, and skips every other application segment of its kind, such as XMP,
    /// without holding it.
    void readApplicationSegment() {
        const int high = nextByte();
        const int length = (high << 8 | nextByte()) - 2;
        if (length < 0)
            ERREXIT(&info, JERR_BAD_LENGTH);
        if (hasReadExif_) {
            skip(length);
            return;
        }
        // A member, since a failure may jump out of this call.
        segment_.resize(static_cast<std::size_t>(length));
        std::ranges::generate(segment_, [this] { return static_cast<std::uint8_t>(nextByte()); });
        constexpr std::array<std::uint8_t, 6> EXIF{'E', 'x', 'i', 'f', 0, 0};
        if (segment_.size() >= EXIF.size() &&
            std::ranges::equal(std::span(segment_).first(EXIF.size()), EXIF)) {
            hasReadExif_ = true;
            orientation_ = exifOrientation(segment_);
        }
    }

    QIODevice& file_;
    std::vector<JOCTET> buffer_;
    /// At most the 65533 bytes that a segment's length can claim.
    std::vector<std::uint8_t> segment_;
    jpeg_source_mgr source_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    int scan_ = 0;
    /// The blocks of all the scans so far.
    std::int64_t blocksRead_ = 0;
    /// The last scan whose end has been looked at.
    int endedScan_ = 0;
    bool hasReadExif_ = false;
    bool hasEnded_ = false;
    /// A bit for each channel that a scan has held.
    unsigned scannedChannels_ = 0;
    std::optional<int> orientation_;
    std::jmp_buf onFailure_{};
    std::array<char, JMSG_LENGTH_MAX + 64> message_{};
};

/// The largest of libjpeg's reductions that leaves either nothing or at least a halving to the area filter.
/// One that left it less would blur: a pixel of the target would then mix the neighbours of pixels that
/// are already averages.
unsigned reductionFor(const jpeg_decompress_struct& info, QSize wanted) {
    const auto width = static_cast<unsigned>(wanted.width());
    const auto height = static_cast<unsigned>(wanted.height());
    const unsigned slack = std::min(info.image_width / width, info.image_height / height);
    const auto leavesNothing = [&](unsigned reduction) {
        return (info.image_width + reduction - 1) / reduction == width &&
               (info.image_height + reduction - 1) / reduction == height;
    };
    for (unsigned reduction = MAX_REDUCTION; reduction > 1; reduction /= 2) {
        if (slack >= 2 * reduction || leavesNothing(reduction))
            return reduction;
    }
    return 1;
}

/// Print files store four inks, inverted: 255 is bare paper.
std::uint32_t inksToPixel(std::uint32_t inks) {
    const auto [cyan, magenta, yellow, black] = std::bit_cast<std::array<std::uint8_t, 4>>(inks);
    return packArgb(255, cyan * black / 255, magenta * black / 255, yellow * black / 255);
}

}

Result<Ref<Bitmap>> decodeJpeg(QIODevice& file, const SizeChoice& keep) {
    Decompressor decompressor(file);
    jpeg_decompress_struct& info = decompressor.info;
    qint64 coefficientBytes = 0;
    const auto header = decompressor.attempt([&] {
        decompressor.create();
        jpeg_read_header(&info, TRUE);
        coefficientBytes = coefficientBytesOf(info);
    });
    if (!header)
        return header.error();

    const QSize stored(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if (!Bitmap::isPossibleSize(stored))
        return Error{"The JPEG's header is damaged or claims too many pixels"};
    const Result<QSize> wanted = keep(stored, decompressor.orientation());
    if (!wanted)
        return wanted.error();
    if (const Result<> held = decompressor.allowCoefficients(coefficientBytes); !held)
        return held.error();
    const QSize kept = wanted->boundedTo(stored).expandedTo({1, 1});
    if (info.out_color_space != JCS_CMYK)
        info.out_color_space = PIXEL_ORDER;
    info.scale_denom = reductionFor(info, kept);
    const auto scaled = decompressor.attempt([&] { jpeg_calc_output_dimensions(&info); });
    if (!scaled)
        return scaled.error();

    const QSize output(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const auto reduction = static_cast<double>(info.scale_denom);
    const QSizeF reach(info.image_width / reduction, info.image_height / reduction);
    auto rows = DecodedRows::start(output, kept, Alpha::Opaque, reach);
    if (!rows)
        return rows.error();
    DecodedRows& into = **rows;
    const bool isPrint = info.out_color_space == JCS_CMYK;
    const auto body = decompressor.attempt([&] {
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            const std::span<std::uint32_t> pixels = into.next();
            auto* row = reinterpret_cast<JSAMPROW>(pixels.data());
            jpeg_read_scanlines(&info, &row, 1);
            if (isPrint)
                std::ranges::transform(pixels, pixels.begin(), inksToPixel);
            into.add();
        }
        // A file of one scan is read no further than its rows, so its end is looked at here.
        decompressor.checkEndOfScan();
    });
    if (!body)
        return body.error();
    if (!decompressor.hasEveryChannel())
        return Error{"Part of the JPEG is damaged or missing: a channel never came"};
    if (decompressor.hasEnded() && !decompressor.hasEveryCoefficient())
        return Error{"Part of the JPEG is damaged or missing: the file ends before its last scan"};
    return into.picture();
}

}
