/*
 * Converts bitmaps to and from separate channel planes and ARGB bytes, and maps planes through
 * lookup tables. The work is cut into runs of pixels, each reading and writing only its own range,
 * so runs do not depend on one another.
 */
#include "platform/graphics/Channels.h"

#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/ChannelRows.h"

#include <atomic>
#include <cassert>
#include <utility>

namespace brimlux::inline platform {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

}

void splitChannels(const Bitmap& source, const ChannelPlanes<std::uint8_t>& planes) {
    const auto from = source.pixels();
    kernels::forEachRun(from.size(), [&](std::size_t offset, std::size_t count) {
        kernels::splitRow(from.subspan(offset, count), planes.slice(offset, count));
    });
}

void mergeChannels(Bitmap& target, const ChannelPlanes<const std::uint8_t>& planes) {
    auto used = planes;
    // With an empty alpha plane the merge writes 255, which an opaque bitmap's pixels must keep.
    if (target.isOpaque())
        used.alpha = {};
    const auto to = target.overwritePixels(target.size());
    kernels::forEachRun(to.size(), [&](std::size_t offset, std::size_t count) {
        kernels::mergeRow(to.subspan(offset, count), used.slice(offset, count));
    });
}

void applyLookup(std::span<std::uint8_t> plane, const LookupTable& table) {
    kernels::forEachRun(plane.size(), [&](std::size_t offset, std::size_t count) {
        const std::uint8_t* entries = table.data();
        for (std::uint8_t& sample : plane.subspan(offset, count))
            sample = entries[sample];
    });
}

QByteArray toArgbBytes(const Bitmap& bitmap) {
    const auto from = bitmap.pixels();
    QByteArray bytes(static_cast<qsizetype>(from.size_bytes()), Qt::Uninitialized);
    toArgbBytes(from, std::span(bytes.data(), from.size_bytes()));
    return bytes;
}

void toArgbBytes(std::span<const std::uint32_t> pixels, std::span<char> bytes) {
    assert(bytes.size() == pixels.size() * BYTES_PER_PIXEL);
    kernels::forEachRun(pixels.size(), [&](std::size_t offset, std::size_t count) {
        // Offsets count pixels, so pixel 1000 starts at byte 4000. The pixel span alone limits how
        // much is written.
        kernels::toArgbRow(bytes.subspan(offset * BYTES_PER_PIXEL), pixels.subspan(offset, count));
    });
}

Result<Ref<Bitmap>> fromArgbBytes(QSize size, QByteArrayView bytes) {
    const std::span from(bytes.data(), static_cast<std::size_t>(bytes.size()));
    // Dividing drops an incomplete pixel: 11 bytes hold 2, too few for a 3 x 1 picture. Surplus
    // bytes are ignored. A size with a negative side can pass here, but `tryAllocate` refuses it.
    if (std::cmp_less(from.size() / BYTES_PER_PIXEL, qint64{size.width()} * size.height()))
        return Error{"There are fewer bytes than the picture needs"};
    auto bitmap = Bitmap::tryAllocate(size, Alpha::Transparent);
    if (!bitmap)
        return bitmap;

    const auto to = (*bitmap)->editPixels();
    // Atomic because runs may finish on different threads. It only ever goes from true to false,
    // so their order does not matter.
    std::atomic isOpaque = true;
    kernels::forEachRun(to.size(), [&](std::size_t offset, std::size_t count) {
        if (!kernels::fromArgbRow(to.subspan(offset, count), from.subspan(offset * BYTES_PER_PIXEL)))
            isOpaque = false;
    });
    // With every alpha at 255 both formats hold the same bits, so only the label changes and no
    // pixel is converted.
    if (isOpaque)
        (*bitmap)->editImage().reinterpretAsFormat(QImage::Format_RGB32);
    return bitmap;
}

}
