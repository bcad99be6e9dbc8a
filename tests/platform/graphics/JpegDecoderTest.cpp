#include "platform/graphics/Codecs.h"
#include "platform/graphics/KernelTest.h"
#include "platform/graphics/codecs/JpegWarnings.h"

#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

// libjpeg needs <cstdio> before it, and its list of messages needs its settings before that.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace brimlux::kerneltest {
namespace {

/// The name of every message of libjpeg's, in the order of their codes.
constexpr std::string_view MESSAGE_NAMES[] = {
#define JMESSAGE(code, string) #code,
#include <jerror.h>
};

/// Noise of `size` written by libjpeg, after `adjust` has set the compressor up.
QByteArray jpegOf(QSize size, const std::function<void(jpeg_compress_struct&)>& adjust = {}) {
    const auto picture = noise(size, Alpha::Opaque);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &bytes, &length);
    info.image_width = static_cast<JDIMENSION>(size.width());
    info.image_height = static_cast<JDIMENSION>(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (adjust)
        adjust(info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(
            const_cast<std::uint32_t*>(&picture->pixels()[std::size_t{info.next_scanline} * size.width()]));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    std::free(bytes); // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocates it so.
    return file;
}

/// The warnings that libjpeg itself gives while it decodes `file` whole, however it ends.
std::set<int> warningsOf(const QByteArray& file) {
    struct Decoder {
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        std::jmp_buf failed{};
        std::set<int> warnings;
    } decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.info.client_data = &decoder;
    decoder.errors.error_exit = [](j_common_ptr common) {
        std::longjmp(static_cast<Decoder*>(common->client_data)->failed, 1);
    };
    decoder.errors.emit_message = [](j_common_ptr common, int level) {
        if (level < 0)
            static_cast<Decoder*>(common->client_data)->warnings.insert(common->err->msg_code);
    };
    jpeg_create_decompress(&decoder.info);
    std::vector<JSAMPLE> row;
    if (setjmp(decoder.failed) == 0) {
        jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&decoder.info, TRUE);
        jpeg_start_decompress(&decoder.info);
        row.resize(std::size_t{decoder.info.output_width} * decoder.info.output_components);
        while (decoder.info.output_scanline < decoder.info.output_height) {
            JSAMPROW rows = row.data();
            jpeg_read_scanlines(&decoder.info, &rows, 1);
        }
        // The markers after the last scan, where stray bytes at the end of its data are found.
        jpeg_finish_decompress(&decoder.info);
    }
    jpeg_destroy_decompress(&decoder.info);
    return decoder.warnings;
}

/// Where the first `marker` segment starts, at its 0xFF.
qsizetype markerAt(const QByteArray& file, unsigned char marker, qsizetype from = 2) {
    return file.indexOf(QByteArray("\xFF") + static_cast<char>(marker), from);
}

/// Where the entropy-coded data of the first scan starts.
qsizetype scanDataAt(const QByteArray& file) {
    const qsizetype sos = markerAt(file, 0xDA);
    return sos + 2 +
           (static_cast<unsigned char>(file[sos + 2]) << 8 | static_cast<unsigned char>(file[sos + 3]));
}

TEST(JpegWarnings, ClassEveryWarningOfLibjpegOnce) {
    std::set<int> codes;
    for (std::size_t code = 0; code < std::size(MESSAGE_NAMES); ++code) {
        if (MESSAGE_NAMES[code].starts_with("JWRN_"))
            codes.insert(static_cast<int>(code));
    }
    std::set<int> classed;
    for (const JpegWarning& warning : jpegWarnings()) {
        EXPECT_TRUE(codes.contains(warning.code)) << "not a warning: " << MESSAGE_NAMES[warning.code];
        EXPECT_TRUE(classed.insert(warning.code).second) << "twice: " << MESSAGE_NAMES[warning.code];
    }
    EXPECT_EQ(classed, codes);
    EXPECT_EQ(effectOfJpegWarning(JMSG_LASTMSGCODE), JpegWarningEffect::LostPixels)
        << "an unknown warning refuses the file";
}

TEST(JpegWarnings, RefuseDamagedFilesAndOpenThoseWhosePixelsAreSound) {
    const QByteArray plain = jpegOf({64, 48});
    const QByteArray unmarked =
        jpegOf({64, 48}, [](jpeg_compress_struct& info) { info.write_JFIF_header = FALSE; });
    const QByteArray restarts =
        jpegOf({64, 48}, [](jpeg_compress_struct& info) { info.restart_interval = 1; });
    const QByteArray arithmetic =
        jpegOf({64, 48}, [](jpeg_compress_struct& info) { info.arith_code = TRUE; });
    const QByteArray progressive =
        jpegOf({64, 48}, [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); });
    const auto changed = [](QByteArray file, qsizetype at, const QByteArray& with) {
        return file.replace(at, with.size(), with);
    };
    const auto dataAt = [](const QByteArray& file, int percent) {
        const qsizetype start = scanDataAt(file);
        return start + (markerAt(file, 0xD9, start) - start) * percent / 100;
    };
    const QByteArray rowRestarts =
        jpegOf({64, 48}, [](jpeg_compress_struct& info) { info.restart_in_rows = 1; });
    // Sixteen bits of ones, which no Huffman table may hold as a code.
    const QByteArray ones = QByteArray::fromHex("ff00ff00ff00ff00");
    // Bytes of zeros read as short codes of small coefficients, so the blocks take them without complaint,
    // end early, and leave the rest of the data over.
    const QByteArray zeros(200, '\0');
    const auto inserted = [](QByteArray file, qsizetype at, const QByteArray& bytes) {
        return file.insert(at, bytes);
    };
    /// Halfway between the second restart marker and the third: inside an interval.
    const auto insideInterval = [](const QByteArray& file) {
        const qsizetype second = markerAt(file, 0xD1, scanDataAt(file));
        return (second + markerAt(file, 0xD2, second)) / 2;
    };
    struct Case {
        const char* damage;
        int warning;
        bool opens;
        QByteArray file;
    };
    const std::vector<Case> cases{
        {"567 stray bytes before a marker", JWRN_EXTRANEOUS_DATA, true,
         inserted(plain, markerAt(plain, 0xC0), QByteArray(567, '\x42'))},
        {"stray bytes between the segments after a scan", JWRN_EXTRANEOUS_DATA, true,
         inserted(progressive, markerAt(progressive, 0xDA, scanDataAt(progressive)),
                  QByteArray(567, '\x42'))},
        {"stray bytes at the end of a scan that others follow", JWRN_EXTRANEOUS_DATA, false,
         inserted(progressive, markerAt(progressive, 0xC4, scanDataAt(progressive)),
                  QByteArray(567, '\x42'))},
        {"stray bytes inside a restart interval", JWRN_EXTRANEOUS_DATA, false,
         inserted(rowRestarts, insideInterval(rowRestarts), zeros)},
        {"bytes added inside a scan, left over at its end", JWRN_EXTRANEOUS_DATA, false,
         inserted(plain, dataAt(plain, 50), zeros)},
        {"bytes added inside an arithmetic scan, left over at its end", JWRN_EXTRANEOUS_DATA, false,
         inserted(arithmetic, dataAt(arithmetic, 56), zeros.first(40))},
        {"a later version of the header", JWRN_JFIF_MAJOR, true,
         changed(plain, markerAt(plain, 0xE0) + 9, "\x02")},
        {"an unknown Adobe colour transform", JWRN_ADOBE_XFORM, true,
         inserted(unmarked, 2, QByteArray::fromHex("ffee000e 41646f6265 0064 0000 0000 09"))},
        {"a bad Huffman code", JWRN_HUFF_BAD_CODE, false, changed(plain, dataAt(plain, 50), ones)},
        {"data cut short by the end marker", JWRN_HIT_MARKER, false,
         plain.first(dataAt(plain, 50)) + "\xFF\xD9"},
        {"the file cut short", JWRN_JPEG_EOF, false, plain.first(dataAt(plain, 50))},
        {"a restart marker out of turn", JWRN_MUST_RESYNC, false,
         changed(restarts, markerAt(restarts, 0xD3, scanDataAt(restarts)), "\xFF\xD5")},
        {"a baseline scan of only some coefficients", JWRN_NOT_SEQUENTIAL, false,
         changed(plain, scanDataAt(plain) - 2, "\x3E")},
        {"a bad arithmetic code", JWRN_ARITH_BAD_CODE, false,
         changed(arithmetic, dataAt(arithmetic, 40), ones.first(4))},
        {"a refinement of coefficients never sent", JWRN_BOGUS_PROGRESSION, false,
         changed(progressive, scanDataAt(progressive) - 1, "\x10")},
    };
    for (const Case& test : cases) {
        EXPECT_TRUE(warningsOf(test.file).contains(test.warning))
            << test.damage << ": libjpeg gives " << ::testing::PrintToString(warningsOf(test.file));
        const Result<Ref<Bitmap>> picture = decodePicture(test.file);
        EXPECT_EQ(static_cast<bool>(picture), test.opens) << test.damage;
        if (picture) {
            EXPECT_EQ((*picture)->size(), QSize(64, 48)) << test.damage;
        } else {
            EXPECT_TRUE(picture.error().message.startsWith("Part of the JPEG is damaged or missing"))
                << test.damage << ": " << picture.error().message.toStdString();
        }
    }
}

TEST(JpegDecoder, OpensSoundFilesOfEveryCodingWholeAndReduced) {
    // Sides that are no multiple of a block, so that every scan ends in a partial row of blocks.
    constexpr QSize SIZE(67, 45);
    using Adjust = std::function<void(jpeg_compress_struct&)>;
    static constexpr std::array<jpeg_scan_info, 3> CHANNEL_SCANS{
        {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}}};
    const std::vector<std::pair<const char*, Adjust>> codings{
        {"baseline", {}},
        {"restarts every block", [](jpeg_compress_struct& info) { info.restart_interval = 1; }},
        {"restarts every row", [](jpeg_compress_struct& info) { info.restart_in_rows = 1; }},
        {"arithmetic", [](jpeg_compress_struct& info) { info.arith_code = TRUE; }},
        {"arithmetic, restarts every block",
         [](jpeg_compress_struct& info) {
             info.arith_code = TRUE;
             info.restart_interval = 1;
         }},
        {"progressive", [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); }},
        {"progressive, arithmetic",
         [](jpeg_compress_struct& info) {
             jpeg_simple_progression(&info);
             info.arith_code = TRUE;
         }},
        {"a scan for each channel",
         [](jpeg_compress_struct& info) {
             info.scan_info = CHANNEL_SCANS.data();
             info.num_scans = static_cast<int>(CHANNEL_SCANS.size());
         }},
        {"grey", [](jpeg_compress_struct& info) { jpeg_set_colorspace(&info, JCS_GRAYSCALE); }},
    };
    for (const auto& [coding, adjust] : codings) {
        const QByteArray file = jpegOf(SIZE, adjust);
        ASSERT_EQ(warningsOf(file), std::set<int>()) << coding;
        for (const QSize kept : {SIZE, QSize(9, 6)}) {
            const Result<Ref<Bitmap>> picture =
                decodePicture(file, {.maxLongSide = kept.width(), .maxPixels = qint64{1} << 20});
            ASSERT_TRUE(picture) << coding << ": " << picture.error().message.toStdString();
            EXPECT_EQ((*picture)->size(), kept) << coding;
        }
    }
}

/// A file whose reading throws, as an allocation may, once so many of its bytes have been read.
class ThrowingFile final : public QIODevice {
public:
    ThrowingFile(QByteArray bytes, qint64 until) : bytes_(std::move(bytes)), until_(until) {
        open(QIODevice::ReadOnly);
    }

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* to, qint64 most) override {
        // The first read at the limit finds nothing more yet; the next throws.
        if (taken_ >= until_ && std::exchange(hasPaused_, true))
            throw std::bad_alloc();
        const qint64 count = std::min(most, until_ - taken_);
        std::copy_n(bytes_.constData() + taken_, count, to);
        taken_ += count;
        return count;
    }
    qint64 writeData(const char* /*from*/, qint64 /*count*/) override { return -1; }

private:
    QByteArray bytes_;
    qint64 until_;
    qint64 taken_ = 0;
    bool hasPaused_ = false;
};

TEST(JpegDecoder, RefusesAFileWhoseReadingThrowsWithoutLettingTheExceptionThroughLibjpeg) {
    const QByteArray exif = QByteArray::fromHex("ffe1 0010 457869660000 4d4d002a00000008");
    const QByteArray file = jpegOf({64, 48}).insert(2, exif);
    // In the header, in the Exif segment, and in the scan.
    for (const qint64 until : {qint64{12}, qint64{2 + 4 + 8}, file.size() / 2}) {
        ThrowingFile throwing(file, until);
        Result<Ref<Bitmap>> picture = Ref<Bitmap>();
        EXPECT_NO_THROW(picture = decodePicture(throwing)) << until;
        EXPECT_FALSE(picture) << until;
    }
}

TEST(JpegDecoder, OpensAFileWithoutItsEndMarkerOnlyWhenEveryScanCame) {
    constexpr QSize SIZE(64, 48);
    // Each channel in a sequential scan of its own.
    static constexpr std::array<jpeg_scan_info, 3> CHANNEL_SCANS{
        {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}}};
    const QByteArray interleaved = jpegOf(SIZE);
    const QByteArray separate = jpegOf(SIZE, [](jpeg_compress_struct& info) {
        info.scan_info = CHANNEL_SCANS.data();
        info.num_scans = static_cast<int>(CHANNEL_SCANS.size());
    });
    const QByteArray progressive =
        jpegOf(SIZE, [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); });
    const auto withoutEnd = [](const QByteArray& file) { return file.first(markerAt(file, 0xD9, 2)); };
    /// Up to the start of the last scan's header, which leaves out the last scan whole.
    const auto withoutLastScan = [](const QByteArray& file) {
        return file.first(file.lastIndexOf("\xFF\xDA"));
    };
    struct Case {
        const char* file;
        QByteArray bytes;
        std::optional<QByteArray> sameAs;
    };
    const std::vector<Case> cases{
        {"baseline", withoutEnd(interleaved), interleaved},
        {"a scan for each channel", withoutEnd(separate), separate},
        {"progressive", withoutEnd(progressive), progressive},
        {"a scan for each channel, the last missing", withoutLastScan(separate), std::nullopt},
        {"a scan for each channel, the last missing but not the end marker",
         withoutLastScan(separate) + "\xFF\xD9", std::nullopt},
        {"progressive, the last refinement missing", withoutLastScan(progressive), std::nullopt},
    };
    for (const auto& [name, bytes, sameAs] : cases) {
        const Result<Ref<Bitmap>> picture = decodePicture(bytes);
        ASSERT_EQ(static_cast<bool>(picture), sameAs.has_value()) << name;
        if (sameAs)
            EXPECT_TRUE(std::ranges::equal((*picture)->pixels(), decoded(*sameAs)->pixels())) << name;
        else
            EXPECT_TRUE(picture.error().message.startsWith("Part of the JPEG is damaged or missing")) << name;
    }
}

}
}
