#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace brimlux::inline platform {

/// The orientation tag of an Exif block, 1 to 8, as a camera writes it: 1 is upright, 6 asks for a quarter
/// turn clockwise. `exif` is the block as a file holds it, from its byte-order mark on, or after the six
/// bytes "Exif\0\0" that a JPEG puts before it. A block that is cut short, garbled, or has no such tag gives
/// nothing: a picture whose tag cannot be read opens as it is stored.
std::optional<int> exifOrientation(std::span<const std::uint8_t> exif);

}
