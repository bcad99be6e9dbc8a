#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ChannelPlanes.h"

#include <QByteArray>

#include <array>

namespace brimlux::inline platform {

/// Copies the channels of `source` into those planes that are not empty.
void splitChannels(const Bitmap& source, const ChannelPlanes<std::uint8_t>& planes);

/// Replaces every pixel of `target` with the planes' values. An empty colour plane counts as 0 and an empty
/// alpha plane as 255; an opaque target ignores the alpha plane. One plane may serve several channels.
void mergeChannels(Bitmap& target, const ChannelPlanes<const std::uint8_t>& planes);

using LookupTable = std::array<std::uint8_t, 256>;

/// Replaces every sample with its entry in the table.
void applyLookup(std::span<std::uint8_t> plane, const LookupTable& table);

/// The unpremultiplied pixels as the bytes alpha, red, green, blue, row after row.
[[nodiscard]] QByteArray toArgbBytes(const Bitmap& bitmap);
/// The same for a run of premultiplied pixels, into four bytes for each.
void toArgbBytes(std::span<const std::uint32_t> pixels, std::span<char> bytes);

/// The exact reverse of `toArgbBytes`. The bitmap is opaque when every pixel is. A size that is impossible,
/// or that needs more bytes than there are, is an error.
Result<Ref<Bitmap>> fromArgbBytes(QSize size, QByteArrayView bytes);

}
