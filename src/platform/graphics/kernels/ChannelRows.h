#pragma once

#include "platform/graphics/ChannelPlanes.h"
#include "platform/graphics/kernels/Rows.h"

namespace brimlux::inline platform::kernels {

void splitRow(ConstRow source, const ChannelPlanes<std::uint8_t>& planes);
void mergeRow(Row target, const ChannelPlanes<const std::uint8_t>& planes);

/// Writes four bytes a pixel, unpremultiplied: alpha, red, green, blue.
void toArgbRow(std::span<char> bytes, ConstRow source);
/// The reverse. Returns whether every pixel is opaque.
bool fromArgbRow(Row target, std::span<const char> bytes);

/// Writes each byte of `current` less its Paeth prediction, as PNG's filter 4 does. `current` and `above`
/// start with one more pixel than `residuals`, the one to the left of the row.
void paethRow(std::span<std::uint8_t> residuals, std::span<const std::uint8_t> current,
              std::span<const std::uint8_t> above);

}
