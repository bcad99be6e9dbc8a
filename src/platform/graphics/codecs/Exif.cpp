#include "platform/graphics/codecs/Exif.h"

#include <algorithm>
#include <array>

namespace brimlux::inline platform {
namespace {

constexpr std::array<std::uint8_t, 6> EXIF_PREFIX{'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t TIFF_MAGIC = 42;
constexpr std::uint16_t ORIENTATION_TAG = 0x0112;
constexpr std::uint16_t SHORT_TYPE = 3;
constexpr std::size_t HEADER_BYTES = 8;
constexpr std::size_t ENTRY_BYTES = 12;

/// Reads the block's numbers in its own byte order, each only where all its bytes lie inside the block.
class TiffBytes {
public:
    explicit TiffBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool setOrder() {
        if (!holds(0, 2) || bytes_[0] != bytes_[1])
            return false;
        isBigEndian_ = bytes_[0] == 'M';
        return bytes_[0] == 'M' || bytes_[0] == 'I';
    }

    /// Whether `length` bytes from `offset` lie inside the block; neither may overflow.
    [[nodiscard]] bool holds(std::size_t offset, std::size_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    [[nodiscard]] std::optional<std::uint32_t> number(std::size_t offset, std::size_t length) const {
        if (!holds(offset, length))
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t at = isBigEndian_ ? offset + i : offset + length - 1 - i;
            value = value << 8U | bytes_[at];
        }
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    bool isBigEndian_ = false;
};

}

std::optional<int> exifOrientation(std::span<const std::uint8_t> exif) {
    if (exif.size() >= EXIF_PREFIX.size() && std::ranges::equal(exif.first(EXIF_PREFIX.size()), EXIF_PREFIX))
        exif = exif.subspan(EXIF_PREFIX.size());
    TiffBytes tiff(exif);
    if (!tiff.setOrder() || tiff.number(2, 2) != TIFF_MAGIC)
        return std::nullopt;
    const std::optional<std::uint32_t> directory = tiff.number(4, 4);
    if (!directory || *directory < HEADER_BYTES)
        return std::nullopt;
    const std::optional<std::uint32_t> entries = tiff.number(*directory, 2);
    if (!entries)
        return std::nullopt;
    // At most 65535 entries of 12 bytes, so neither the length nor the sums below can overflow. A directory
    // that claims more entries than the block holds is garbled.
    const std::size_t first = std::size_t{*directory} + 2;
    const std::size_t length = std::size_t{*entries} * ENTRY_BYTES;
    if (!tiff.holds(first, length))
        return std::nullopt;
    for (std::size_t entry = first; entry < first + length; entry += ENTRY_BYTES) {
        if (tiff.number(entry, 2) != ORIENTATION_TAG)
            continue;
        // A short's value lies in the first two bytes of the entry's value field.
        if (tiff.number(entry + 2, 2) != SHORT_TYPE || tiff.number(entry + 4, 4) < 1U)
            return std::nullopt;
        const std::uint32_t value = *tiff.number(entry + 8, 2);
        return value >= 1 && value <= 8 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    return std::nullopt;
}

}
