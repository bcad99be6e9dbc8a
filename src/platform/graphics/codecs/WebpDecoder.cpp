#include "platform/graphics/codecs/WebpDecoder.h"

#include "platform/graphics/codecs/DecodeDeadline.h"
#include "platform/graphics/codecs/DecodedRows.h"
#include "platform/graphics/codecs/LosslessCodes.h"
#include "platform/graphics/codecs/RowSpace.h"
#include "platform/graphics/codecs/WebpChunks.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <bit>

namespace brimlux::inline platform {
namespace {

/// What `WebPBitstreamFeatures::format` says of a picture in the lossy format; libwebp's headers give no
/// name for it.
constexpr int LOSSY = 1;
/// How much of the file libwebp is given at a time when its rows are read as they come: each slice of a
/// photograph brings some tens or hundreds of rows, so few are held at once.
constexpr qsizetype SLICE_BYTES = qsizetype{64} << 10;
/// The byte order of a bitmap's pixels, premultiplied or not.
constexpr bool IS_LITTLE_ENDIAN = std::endian::native == std::endian::little;
constexpr WEBP_CSP_MODE PREMULTIPLIED = IS_LITTLE_ENDIAN ? MODE_bgrA : MODE_Argb;
constexpr WEBP_CSP_MODE STRAIGHT = IS_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;
/// The most that libwebp may set aside for a lossless stream's prefix codes. libwebp's own encoder names at
/// most 2,600 groups of them, whose tables take at most 59 MiB with the largest colour cache.
constexpr qint64 MAX_PREFIX_TABLE_BYTES = qint64{64} << 20;
/// The low bits of an alpha chunk's first byte say how the plane is stored: 1 is a lossless stream.
constexpr std::uint8_t ALPHA_COMPRESSION_MASK = 0x03;
constexpr std::uint8_t LOSSLESS_ALPHA = 1;

/// Frees what libwebp allocated for a decode, though the pixels went to a bitmap.
struct DecoderConfig : WebPDecoderConfig {
    DecoderConfig() : WebPDecoderConfig{} { initialized = WebPInitDecoderConfig(this) != 0; }
    DecoderConfig(const DecoderConfig&) = delete;
    DecoderConfig& operator=(const DecoderConfig&) = delete;
    ~DecoderConfig() { WebPFreeDecBuffer(&output); }

    bool initialized;
};

struct DemuxerDeleter {
    void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
};

struct IncrementalDecoderDeleter {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

QString messageOf(VP8StatusCode status) {
    switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
        return "Out of memory for the WebP decoder";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return "The WebP uses a feature that cannot be read";
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return "The WebP is cut short";
    default:
        return "The WebP is damaged";
    }
}

/// Decodes a still picture, whose features are in `config`, into `picture`, shrinking it to the bitmap's
/// size with libwebp's scaler. That averages straight colour, so it is used only where there is no alpha to
/// weigh the colours by.
Result<> decodeInto(QByteArrayView bytes, DecoderConfig& config, Bitmap& picture) {
    const QSize stored(config.input.width, config.input.height);
    const std::span<std::uint32_t> pixels = picture.editPixels();
    config.options.use_scaling = picture.size() != stored ? 1 : 0;
    config.options.scaled_width = picture.width();
    config.options.scaled_height = picture.height();
    config.output.colorspace = picture.isOpaque() ? STRAIGHT : PREMULTIPLIED;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(pixels.data());
    config.output.u.RGBA.stride = picture.width() * static_cast<int>(sizeof(std::uint32_t));
    config.output.u.RGBA.size = pixels.size_bytes();
    const VP8StatusCode status =
        WebPDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &config);
    if (status != VP8_STATUS_OK)
        return Error{messageOf(status)};
    // A lossless file that says it has no alpha may still carry some in its pixels.
    if (picture.isOpaque())
        std::ranges::transform(pixels, pixels.begin(), opaque);
    return {};
}

/// Decodes a still picture with alpha at its stored size, a slice of the file at a time, and hands each row
/// that libwebp has finished, premultiplied, to `into`, whose reducer weighs colour by alpha. The colour
/// under clear pixels therefore never reaches the picture.
Result<> decodeRowsInto(QByteArrayView bytes, QSize stored, DecodedRows& into) {
    const auto width = static_cast<std::size_t>(stored.width());
    const std::size_t rowBytes = width * sizeof(std::uint32_t);
    auto space = RowSpace::reserve(rowBytes * static_cast<std::size_t>(stored.height()));
    if (!space)
        return space.error();
    const std::span<std::uint8_t> rows = space->bytes();
    DecoderConfig config;
    config.output.colorspace = PREMULTIPLIED;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = rows.data();
    config.output.u.RGBA.stride = static_cast<int>(rowBytes);
    config.output.u.RGBA.size = rows.size();
    const std::unique_ptr<WebPIDecoder, IncrementalDecoderDeleter> decoder(WebPINewDecoder(&config.output));
    if (!decoder)
        return Error{messageOf(VP8_STATUS_OUT_OF_MEMORY)};

    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    int numRowsRead = 0;
    for (qsizetype given = 0; status == VP8_STATUS_SUSPENDED && given < bytes.size();) {
        if (DecodeDeadline::hasPassed())
            return Error{"The WebP takes longer to read than any photograph"};
        given = std::min(bytes.size(), given + SLICE_BYTES);
        status = WebPIUpdate(decoder.get(), data, static_cast<std::size_t>(given));
        int numRowsDone = 0;
        if ((status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED) ||
            WebPIDecGetRGB(decoder.get(), &numRowsDone, nullptr, nullptr, nullptr) == nullptr)
            continue;
        for (; numRowsRead < std::min(numRowsDone, stored.height()); ++numRowsRead) {
            const auto row = reinterpret_cast<const std::uint32_t*>(
                rows.data() + static_cast<std::size_t>(numRowsRead) * rowBytes);
            std::ranges::copy(std::span(row, width), into.next().begin());
            into.add();
        }
        space->giveBack(static_cast<std::size_t>(numRowsRead) * rowBytes);
    }
    if (status == VP8_STATUS_SUSPENDED)
        return Error{messageOf(VP8_STATUS_NOT_ENOUGH_DATA)};
    if (status != VP8_STATUS_OK)
        return Error{messageOf(status)};
    if (numRowsRead != stored.height())
        return Error{messageOf(VP8_STATUS_BITSTREAM_ERROR)};
    return {};
}

Result<> readFeatures(QByteArrayView bytes, DecoderConfig& config) {
    if (!config.initialized)
        return Error{"The WebP decoder is of another version"};
    const VP8StatusCode status =
        WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &config.input);
    if (status != VP8_STATUS_OK)
        return Error{messageOf(status)};
    const QSize stored(config.input.width, config.input.height);
    if (!Bitmap::isPossibleSize(stored))
        return Error{"The WebP's header is damaged or claims too many pixels"};
    return {};
}

/// Refuses a picture, or its alpha plane, whose lossless stream would have libwebp build more prefix codes
/// than it may. `size` is the picture's, already bounded.
Result<> checkPrefixCodes(QByteArrayView file, const WebpChunks& chunks, QSize size) {
    if (const auto payload = chunks.lossless(file)) {
        if (const auto codes = LosslessCodes::readPicture(*payload, MAX_PREFIX_TABLE_BYTES); !codes)
            return codes.error();
    }
    if (const auto alpha = chunks.alpha(file);
        alpha && !alpha->empty() && (alpha->front() & ALPHA_COMPRESSION_MASK) == LOSSLESS_ALPHA) {
        if (const auto codes = LosslessCodes::read(alpha->subspan(1), size, MAX_PREFIX_TABLE_BYTES); !codes)
            return codes.error();
    }
    return {};
}

/// The first frame of an animation, decoded whole and placed on a clear canvas, which is reduced by area.
Result<Ref<Bitmap>> decodeFirstFrame(QByteArrayView file, const WebpChunks& chunks, std::optional<int> tag,
                                     const SizeChoice& keep) {
    const WebPData data{reinterpret_cast<const std::uint8_t*>(file.data()),
                        static_cast<std::size_t>(file.size())};
    const std::unique_ptr<WebPDemuxer, DemuxerDeleter> demuxer(WebPDemux(&data));
    if (!demuxer)
        return Error{"The WebP animation is cut short or damaged"};
    WebPIterator frame{};
    if (WebPDemuxGetFrame(demuxer.get(), 1, &frame) == 0)
        return Error{"The WebP animation is cut short or damaged"};
    const QByteArrayView fragment(frame.fragment.bytes, static_cast<qsizetype>(frame.fragment.size));
    const QRect place(frame.x_offset, frame.y_offset, frame.width, frame.height);
    const QSize canvas(static_cast<int>(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH)),
                       static_cast<int>(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT)));
    WebPDemuxReleaseIterator(&frame);

    DecoderConfig config;
    if (const auto features = readFeatures(fragment, config); !features)
        return features.error();
    if (QSize(config.input.width, config.input.height) != place.size())
        return Error{"The WebP animation's first frame is damaged"};
    if (qint64{place.width()} * place.height() > MAX_WHOLE_PIXELS)
        return Error{"The WebP's first frame is too large to be reduced"};
    if (const auto checked = checkPrefixCodes(file, chunks, place.size()); !checked)
        return checked.error();
    const Result<QSize> kept = keep(canvas, tag);
    if (!kept)
        return kept.error();
    const bool isOpaque = config.input.has_alpha == 0 && place == QRect(QPoint(), canvas);
    auto whole = Bitmap::tryAllocate(place.size(), isOpaque ? Alpha::Opaque : Alpha::Transparent);
    if (!whole)
        return whole.error();
    if (const auto decoded = decodeInto(fragment, config, **whole); !decoded)
        return decoded.error();

    auto rows = DecodedRows::start(canvas, *kept, isOpaque ? Alpha::Opaque : Alpha::Transparent);
    if (!rows)
        return rows.error();
    DecodedRows& into = **rows;
    const QRect shown = place.intersected(QRect(QPoint(), canvas));
    const std::span<const std::uint32_t> framePixels = (*whole)->pixels();
    const auto frameWidth = static_cast<std::size_t>(place.width());
    for (int y = 0; y < canvas.height(); ++y) {
        const std::span<std::uint32_t> row = into.next();
        std::ranges::fill(row, TRANSPARENT);
        if (y >= shown.top() && y <= shown.bottom()) {
            const auto from = framePixels.subspan(static_cast<std::size_t>(y - place.top()) * frameWidth +
                                                      static_cast<std::size_t>(shown.left() - place.left()),
                                                  static_cast<std::size_t>(shown.width()));
            std::ranges::copy(from, row.begin() + shown.left());
        }
        into.add();
    }
    return into.picture();
}

}

Result<Ref<Bitmap>> decodeWebp(QByteArray bytes, const SizeChoice& keep) {
    const auto found = WebpChunks::find(bytes);
    if (!found)
        return found.error();
    const std::optional<int> tag = found->orientation(bytes);
    const WebpChunks chunks = found->keepOnlyThePicture(bytes);
    DecoderConfig config;
    if (const auto features = readFeatures(bytes, config); !features)
        return features.error();
    if (config.input.has_animation != 0)
        return decodeFirstFrame(bytes, chunks, tag, keep);

    const QSize stored(config.input.width, config.input.height);
    const bool hasAlpha = config.input.has_alpha != 0;
    // libwebp holds the whole of a lossless picture, and of a lossy one's alpha plane, as it decodes.
    if ((hasAlpha || config.input.format != LOSSY) &&
        qint64{stored.width()} * stored.height() > MAX_WHOLE_PIXELS)
        return Error{"The WebP is too large to be reduced"};
    if (const auto checked = checkPrefixCodes(bytes, chunks, stored); !checked)
        return checked.error();
    const Result<QSize> kept = keep(stored, tag);
    if (!kept)
        return kept.error();
    if (hasAlpha && kept->boundedTo(stored).expandedTo({1, 1}) != stored) {
        auto rows = DecodedRows::start(stored, *kept, Alpha::Transparent);
        if (!rows)
            return rows.error();
        if (const auto decoded = decodeRowsInto(bytes, stored, **rows); !decoded)
            return decoded.error();
        return (*rows)->picture();
    }
    auto picture = Bitmap::tryAllocate(kept->boundedTo(stored).expandedTo({1, 1}),
                                       hasAlpha ? Alpha::Transparent : Alpha::Opaque);
    if (!picture)
        return picture.error();
    if (const auto decoded = decodeInto(bytes, config, **picture); !decoded)
        return decoded.error();
    return std::move(*picture);
}

}
