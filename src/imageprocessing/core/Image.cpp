/*
 * Keeps a picture as separate byte planes and converts between them and bitmaps. Loading checks
 * the size first, then splits the bitmap's channels into the planes. Both `render` and
 * `bitmapData` go back through `mergeInto`, and differ in the alpha they hand it and in where the
 * pixels end up. Loading stores a binary sample as 0 or 1, and it is widened to 0 or 255 only on
 * the way out.
 */
#include "imageprocessing/core/Image.h"

#include "imageprocessing/errors/ImageErrors.h"
#include "imageprocessing/utils/ArgumentTests.h"
#include "platform/graphics/Channels.h"
#include "platform/graphics/ColorMatrixFilter.h"
#include "platform/graphics/Compositing.h"

#include <numeric>

namespace brimlux::imageprocessing {
namespace {

constexpr int BINARY_THRESHOLD = 128;

// clang-format off
constexpr ColorCoefficients LUMINANCE_INTO_BLUE{
    0,      0,      0,      0, 0,
    0,      0,      0,      0, 0,
    0.2125, 0.7154, 0.0721, 0, 0,
    0,      0,      0,      0, 255};
// clang-format on

constexpr std::uint8_t levelOfBit(int sample) {
    // Reading just the lowest bit lets a binary plane survive inversion: 0 becomes 255, which is
    // odd and reads as white, and 1 becomes 254, which is even and reads as black.
    return sample & 1 ? 255 : 0;
}

template <class Mapping>
constexpr LookupTable tabulate(Mapping mapping) {
    LookupTable table{};
    for (int sample = 0; sample < std::ssize(table); ++sample)
        table[sample] = mapping(sample);
    return table;
}

// Level 127 becomes 0 and level 128 becomes 1.
constexpr LookupTable LEVELS_TO_BITS = tabulate([](int level) { return level >= BINARY_THRESHOLD; });
constexpr LookupTable BITS_TO_LEVELS = tabulate(levelOfBit);

}

Image::Image(int width, int height, ImageFormat format)
    : rect_(0, 0, width, height), format_(format), channels_(channelCount(format)) {
    for (Plane& plane : channels_)
        plane.resize(static_cast<std::size_t>(width) * height);
}

Image Image::fromBitmapData(const Bitmap& bitmap, ImageFormat format, bool convertToGrayscale) {
    // The image takes its size from the bitmap, so the size check in `loadBitmapData` passes.
    Image image(bitmap.width(), bitmap.height(), format);
    image.loadBitmapData(bitmap, convertToGrayscale);
    return image;
}

std::span<std::uint8_t> Image::channel(int index) {
    return channels_[checkedIndex(index)];
}

std::span<const std::uint8_t> Image::channel(int index) const {
    return channels_[checkedIndex(index)];
}

void Image::loadBitmapData(const Bitmap& bitmap, bool convertToGrayscale) {
    DimensionTest::isEqual(bitmap, *this);
    if (numChannels() == 1) {
        loadSinglePlane(bitmap, convertToGrayscale);
        return;
    }
    ChannelPlanes<std::uint8_t> planes{channel(ImageChannel::RED), channel(ImageChannel::GREEN),
                                       channel(ImageChannel::BLUE)};
    if (format_ == ImageFormat::RGBA)
        planes.alpha = channel(ImageChannel::ALPHA);
    splitChannels(bitmap, planes);
}

void Image::render(Bitmap& target) const {
    const auto patch = Bitmap::create(rect_.size());
    // Grey and RGB have no alpha to write, so the target's own is lifted out of a copy of its
    // corner and merged back with the new colours. A binary image takes the other branch, where
    // its empty alpha makes the patch opaque.
    if (format_ == ImageFormat::GRAYSCALE || format_ == ImageFormat::RGB) {
        Plane targetAlpha(channels_.front().size());
        copyPixels(*patch, target);
        splitChannels(*patch, {.alpha = targetAlpha});
        mergeInto(*patch, targetAlpha);
    } else {
        mergeInto(*patch, ownAlpha());
    }
    copyPixels(target, *patch);
}

Ref<Bitmap> Image::bitmapData() const {
    auto bitmap =
        Bitmap::create(rect_.size(), format_ == ImageFormat::RGBA ? Alpha::Transparent : Alpha::Opaque);
    mergeInto(*bitmap, ownAlpha());
    return bitmap;
}

Argb Image::getPixel32(int x, int y) const {
    const auto sample = [&](int index) -> int {
        // The bounds are tested before the index is formed, as a negative coordinate would wrap to
        // a huge one. In an image 10 wide, (3, 2) is sample 23. Outside, an RGBA image gives alpha
        // 0, but the other formats still give 255.
        return rect_.contains(x, y) ? channel(index)[static_cast<std::size_t>(y) * width() + x] : 0;
    };
    if (numChannels() == 1) {
        const int level = format_ == ImageFormat::BINARY ? levelOfBit(sample(ImageChannel::BINARY))
                                                         : sample(ImageChannel::GRAY);
        return packArgb(255, level, level, level);
    }
    return packArgb(format_ == ImageFormat::RGBA ? sample(ImageChannel::ALPHA) : 255,
                    sample(ImageChannel::RED), sample(ImageChannel::GREEN), sample(ImageChannel::BLUE));
}

int Image::getMeanValue(int index) const {
    const auto samples = channel(index);
    // A 64-bit sum is needed because 32 bits could overflow beyond some 16.8 million samples of
    // 255.
    const auto sum = std::accumulate(samples.begin(), samples.end(), std::uint64_t{0});
    // A plane without samples has mean 0, which avoids dividing by zero.
    return samples.empty() ? 0 : static_cast<int>(sum / samples.size());
}

QString Image::toString() const {
    return QString("[Image dim: %1x%2, format: %3]").arg(width()).arg(height()).arg(formatName(format_));
}

std::size_t Image::checkedIndex(int index) const {
    if (index < 0 || index >= numChannels())
        throw InvalidChannelError();
    return index;
}

void Image::loadSinglePlane(const Bitmap& bitmap, bool convertToGrayscale) {
    // The matrix writes into a clone, so the caller's bitmap is untouched. It puts the luminance
    // in blue, the one channel read below: red 200, green 100 and blue 50 give about 117.6, which
    // a binary image then stores as 0.
    const auto grey = bitmap.clone();
    if (convertToGrayscale)
        applyColorMatrix(*grey, bitmap, LUMINANCE_INTO_BLUE);
    splitChannels(*grey, {.blue = channel(ImageChannel::GRAY)});
    if (format_ == ImageFormat::BINARY)
        applyLookup(channel(ImageChannel::BINARY), LEVELS_TO_BITS);
}

void Image::mergeInto(Bitmap& target, std::span<const std::uint8_t> alpha) const {
    if (format_ == ImageFormat::BINARY) {
        // The lookup works in place, so it runs on a copy and the stored bits stay as they are.
        Plane levels = channels_[ImageChannel::BINARY];
        applyLookup(levels, BITS_TO_LEVELS);
        mergeChannels(target, {levels, levels, levels, alpha});
    } else if (format_ == ImageFormat::GRAYSCALE) {
        const auto grey = channel(ImageChannel::GRAY);
        mergeChannels(target, {grey, grey, grey, alpha});
    } else {
        mergeChannels(target, {channel(ImageChannel::RED), channel(ImageChannel::GREEN),
                               channel(ImageChannel::BLUE), alpha});
    }
}

std::span<const std::uint8_t> Image::ownAlpha() const {
    return format_ == ImageFormat::RGBA ? channel(ImageChannel::ALPHA) : std::span<const std::uint8_t>();
}

}
