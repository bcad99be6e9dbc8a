#include "platform/graphics/codecs/WebpDecoder.h"

#include <webp/decode.h>

#include <bit>

namespace brimlux::inline platform {
namespace {

enum class WebpFormat { Mixed, Lossy, Lossless };

/// The byte order of a bitmap's pixels, premultiplied or not.
constexpr bool IS_LITTLE_ENDIAN = std::endian::native == std::endian::little;
constexpr WEBP_CSP_MODE PREMULTIPLIED = IS_LITTLE_ENDIAN ? MODE_bgrA : MODE_Argb;
constexpr WEBP_CSP_MODE STRAIGHT = IS_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;

/// Frees what libwebp allocated for a decode, though the pixels went to a bitmap.
struct DecoderConfig : WebPDecoderConfig {
    DecoderConfig() : WebPDecoderConfig{} { initialized = WebPInitDecoderConfig(this) != 0; }
    DecoderConfig(const DecoderConfig&) = delete;
    DecoderConfig& operator=(const DecoderConfig&) = delete;
    ~DecoderConfig() { WebPFreeDecBuffer(&output); }

    bool initialized;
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

}

Result<Ref<Bitmap>> decodeWebp(QByteArrayView bytes, const SizeChoice& keep) {
    DecoderConfig config;
    if (!config.initialized)
        return Error{"The WebP decoder is of another version"};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto size = static_cast<std::size_t>(bytes.size());
    const VP8StatusCode header = WebPGetFeatures(data, size, &config.input);
    if (header != VP8_STATUS_OK)
        return Error{messageOf(header)};
    if (config.input.has_animation != 0)
        return Error{"The WebP is an animation"};

    const QSize stored(config.input.width, config.input.height);
    if (!Bitmap::isPossibleSize(stored))
        return Error{"The WebP's header is damaged or claims too many pixels"};
    const bool hasAlpha = config.input.has_alpha != 0;
    // libwebp holds the whole of a lossless picture, and of a lossy one's alpha plane, as it decodes.
    const bool isHeldWhole = hasAlpha || config.input.format != static_cast<int>(WebpFormat::Lossy);
    if (isHeldWhole && qint64{stored.width()} * stored.height() > MAX_WHOLE_PIXELS)
        return Error{"The WebP is too large to be reduced"};

    auto picture = Bitmap::tryAllocate(keep(stored).boundedTo(stored).expandedTo({1, 1}),
                                       hasAlpha ? Alpha::Transparent : Alpha::Opaque);
    if (!picture)
        return picture.error();
    const std::span<std::uint32_t> pixels = (*picture)->editPixels();
    // libwebp's rescaler averages by area, as the row reducer does.
    config.options.use_scaling = (*picture)->size() != stored ? 1 : 0;
    config.options.scaled_width = (*picture)->width();
    config.options.scaled_height = (*picture)->height();
    config.output.colorspace = hasAlpha ? PREMULTIPLIED : STRAIGHT;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(pixels.data());
    config.output.u.RGBA.stride = (*picture)->width() * static_cast<int>(sizeof(std::uint32_t));
    config.output.u.RGBA.size = pixels.size_bytes();
    const VP8StatusCode body = WebPDecode(data, size, &config);
    if (body != VP8_STATUS_OK)
        return Error{messageOf(body)};
    // A lossless file that says it has no alpha may still carry some in its pixels.
    if (!hasAlpha)
        std::ranges::transform(pixels, pixels.begin(), opaque);
    return std::move(*picture);
}

}
