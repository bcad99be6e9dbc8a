// Writing and reading picture files, against QImage with its default settings and against what libjpeg
// alone needs to decode.

#include "Fixtures.h"
#include "platform/graphics/Codecs.h"

#include <QBuffer>

#include <bit>
#include <cstdio>
#include <vector>

// This needs <cstdio> before it.
#include <jpeglib.h>

namespace brimlux::bench {
namespace {

constexpr QSize SAVED_SIZE{2000, 1500};
constexpr int CAMERA_QUALITY = 92;

QByteArray pngByQt(const Bitmap& bitmap) {
    QBuffer buffer;
    bitmap.image().save(&buffer, "png");
    return buffer.data();
}

/// The byte order of a bitmap's pixels.
constexpr J_COLOR_SPACE PIXEL_ORDER =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

/// libjpeg's own decode of a whole JPEG, at its stored size, into pixels that were allocated and touched
/// beforehand: the floor of what decoding the file can cost, with no page faults and no shrinking. A broken
/// file ends the program, as libjpeg's default handler does.
class WholeJpegDecode {
public:
    explicit WholeJpegDecode(QByteArray file) : file_(std::move(file)) {
        const Session session(file_);
        const std::size_t width = session.info.image_width;
        pixels_.resize(width * session.info.image_height);
        rows_.resize(session.info.image_height);
        for (std::size_t row = 0; row < rows_.size(); ++row)
            rows_[row] = reinterpret_cast<JSAMPROW>(pixels_.data() + row * width);
    }

    void operator()() {
        Session session(file_);
        jpeg_decompress_struct& info = session.info;
        info.out_color_space = PIXEL_ORDER;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            jpeg_read_scanlines(&info, rows_.data() + info.output_scanline,
                                info.output_height - info.output_scanline);
        }
        jpeg_finish_decompress(&info);
    }

private:
    /// A decompressor that has read the header of `file`.
    struct Session {
        explicit Session(const QByteArray& file) {
            info.err = jpeg_std_error(&errors);
            jpeg_create_decompress(&info);
            jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
            jpeg_read_header(&info, TRUE);
        }
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session() { jpeg_destroy_decompress(&info); }

        jpeg_error_mgr errors{};
        jpeg_decompress_struct info{};
    };

    QByteArray file_;
    std::vector<std::uint32_t> pixels_;
    /// Where each row of `pixels_` starts.
    std::vector<JSAMPROW> rows_;
};

Contender sizeOf(std::string name, const QByteArray& file) {
    return {std::move(name), [size = file.size()] { return static_cast<double>(size) / 1024; }, "KiB"};
}

std::vector<Budget> budgets() {
    const auto saved = photograph(SAVED_SIZE);
    const QByteArray jpeg = *encodeJpeg(*photograph(TWELVE_MEGAPIXELS), CAMERA_QUALITY);
    const auto writePng = timed("writing a PNG", [=] { std::ignore = *encodePng(*saved); });
    const QByteArray png = *encodePng(*photograph(TWELVE_MEGAPIXELS));
    const auto decodedTo2048 = [](std::string name, const QByteArray& file) {
        return timed(std::move(name),
                     [=] { std::ignore = *decodePicture(file, {.maxLongSide = WORKING_SIZE.width()}); });
    };
    const auto wholeByQt = [](const QByteArray& file, const char* format) {
        return timed("QImage, whole", [=] { QImage::fromData(file, format); });
    };
    return {
        {writePng, {timed("QImage", [=] { pngByQt(*saved); })}, 0.25},
        {sizeOf("size of a PNG", *encodePng(*saved)), {sizeOf("QImage", pngByQt(*saved))}, 1.15},
        {decodedTo2048("decoding 12 megapixels to 2048", jpeg), {wholeByQt(jpeg, "jpeg")}, 0.85},
        {decodedTo2048("decoding 12 megapixels to 2048", jpeg),
         {timed("libjpeg, whole, into one buffer",
                [decode = std::make_shared<WholeJpegDecode>(jpeg)] { (*decode)(); })},
         1.1},
        {decodedTo2048("decoding a PNG of 12 megapixels to 2048", png), {wholeByQt(png, "png")}, 1},
    };
}

const BudgetTable TABLE{"codecs", budgets};

}
}
