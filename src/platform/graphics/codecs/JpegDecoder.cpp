#include "platform/graphics/codecs/JpegDecoder.h"

#include "platform/graphics/codecs/DecodedRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>

// These two need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

namespace brimlux::inline platform {
namespace {

constexpr unsigned MAX_REDUCTION = 8;
/// The byte order of a bitmap's pixels.
constexpr J_COLOR_SPACE PIXEL_ORDER =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
/// The warnings that mean lost pixels. Others, such as stray bytes between markers, are common in sound
/// files.
constexpr std::array DAMAGE{JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_MUST_RESYNC};
/// All that libjpeg may allocate for one picture, in bytes. A progressive file, or one whose colours come in
/// scans of their own, holds every coefficient until its last scan: two bytes a pixel for each full-sized
/// channel, so 144 MB for a photograph of 24 megapixels that keeps its colour at full resolution.
constexpr long MAX_MEMORY = 160L << 20;
/// Each scan passes over every block of its channels, so a file that repeats scans could hold the decoder
/// for minutes. The scans of an ordinary progressive file, about ten, pass over all the picture's blocks five
/// or six times: scans are read for at most so many passes.
constexpr long MAX_PASSES = 32;

/// The blocks of the channels in `info`'s present scan, or of all of them.
long blocksOf(const jpeg_decompress_struct& info, bool inScan) {
    long blocks = 0;
    for (int i = 0; i < (inScan ? info.comps_in_scan : info.num_components); ++i) {
        const jpeg_component_info& channel = inScan ? *info.cur_comp_info[i] : info.comp_info[i];
        blocks += static_cast<long>(channel.width_in_blocks) * channel.height_in_blocks;
    }
    return blocks;
}

/// One use of libjpeg, whose failures come back as values.
class Decompressor {
public:
    Decompressor() {
        info.err = jpeg_std_error(&errors_);
        info.client_data = this;
        errors_.error_exit = [](j_common_ptr common) { fail(common); };
        errors_.emit_message = [](j_common_ptr common, int /*level*/) {
            if (std::ranges::count(DAMAGE, common->err->msg_code) > 0)
                fail(common);
        };
        // Called at least once a scan, before it is read.
        progress_.progress_monitor = [](j_common_ptr common) {
            auto& self = *static_cast<Decompressor*>(common->client_data);
            const jpeg_decompress_struct& info = self.info;
            if (info.input_scan_number == self.scan_)
                return;
            self.scan_ = info.input_scan_number;
            self.blocksRead_ += blocksOf(info, true);
            if (self.blocksRead_ > MAX_PASSES * blocksOf(info, false))
                fail(common, "The JPEG has too many scans");
        };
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

    /// Bounds what the decoder may allocate and how many scans it reads; call once it is created.
    void limit() {
        info.mem->max_memory_to_use = MAX_MEMORY;
        info.progress = &progress_;
    }

    jpeg_decompress_struct info{};

private:
    [[noreturn]] static void fail(j_common_ptr common) {
        auto& self = *static_cast<Decompressor*>(common->client_data);
        common->err->format_message(common, self.message_.data());
        std::longjmp(self.onFailure_, 1);
    }

    [[noreturn]] static void fail(j_common_ptr common, const char* message) {
        auto& self = *static_cast<Decompressor*>(common->client_data);
        std::snprintf(self.message_.data(), self.message_.size(), "%s", message);
        std::longjmp(self.onFailure_, 1);
    }

    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    int scan_ = 0;
    /// The blocks of all the scans so far.
    long blocksRead_ = 0;
    std::jmp_buf onFailure_{};
    std::array<char, JMSG_LENGTH_MAX> message_{};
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

Result<Ref<Bitmap>> decodeJpeg(QByteArrayView bytes, const SizeChoice& keep) {
    Decompressor decompressor;
    jpeg_decompress_struct& info = decompressor.info;
    const auto header = decompressor.attempt([&] {
        jpeg_create_decompress(&info);
        decompressor.limit();
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
    });
    if (!header)
        return header.error();

    const QSize stored(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if (!Bitmap::isPossibleSize(stored))
        return Error{"The JPEG's header is damaged or claims too many pixels"};
    const Result<QSize> wanted = keep(stored);
    if (!wanted)
        return wanted.error();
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
    });
    if (!body)
        return body.error();
    return into.picture();
}

}
