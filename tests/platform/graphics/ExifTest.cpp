/*
 * Builds small TIFF blocks in memory and checks which orientation `exifOrientation` reads from
 * them, or that it gives nothing. `tiffOf` writes a well-formed block from a list of entries; the
 * failing cases come from unsuitable entries, from bytes patched into a sound block, or from
 * cutting that block short.
 */
#include "platform/graphics/codecs/Exif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimlux {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint32_t value;
};

/// A block of one directory, in either byte order, with a short's or a long's value where it belongs.
Bytes tiffOf(bool isBigEndian, const std::vector<Entry>& entries) {
    Bytes bytes;
    const auto put = [&](std::uint32_t value, int length) {
        for (int i = 0; i < length; ++i) {
            const int shift = isBigEndian ? 8 * (length - 1 - i) : 8 * i;
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    bytes.insert(bytes.end(), 2, isBigEndian ? 'M' : 'I');
    put(42, 2);
    put(8, 4);
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const Entry& entry : entries) {
        put(entry.tag, 2);
        put(entry.type, 2);
        put(entry.count, 4);
        // A short fills the first two bytes of the four-byte value field in both byte orders.
        // Written as a long, a big-endian 6 would end up in the last two bytes instead.
        if (entry.type == 3) {
            put(entry.value, 2);
            put(0, 2);
        } else {
            put(entry.value, 4);
        }
    }
    put(0, 4);
    return bytes;
}

constexpr Entry WIDTH{0x0100, 4, 1, 4000};
constexpr Entry MAKE{0x010F, 2, 4, 0x41424300};

TEST(Exif, FindsTheOrientationInEitherByteOrderAmongOtherTags) {
    for (const bool isBigEndian : {true, false}) {
        for (std::uint32_t tag = 1; tag <= 8; ++tag) {
            const Bytes tiff = tiffOf(isBigEndian, {WIDTH, MAKE, {0x0112, 3, 1, tag}});
            EXPECT_EQ(exifOrientation(tiff), static_cast<int>(tag)) << isBigEndian;
            // Offsets inside the block count from its byte order mark, so the directory is still
            // at 8 although six bytes now precede the mark.
            Bytes segment{'E', 'x', 'i', 'f', 0, 0};
            segment.insert(segment.end(), tiff.begin(), tiff.end());
            EXPECT_EQ(exifOrientation(segment), static_cast<int>(tag)) << "after a JPEG's prefix";
        }
    }
}

TEST(Exif, GivesNothingForABlockWithoutASoundTag) {
    const Bytes sound = tiffOf(true, {{0x0112, 3, 1, 6}});
    struct Case {
        std::string what;
        Bytes bytes;
    };
    // Patches a copy of the sound block, whose mark is at 0, the 42 at 2, the directory's offset
    // at 4 and its entry count at 8. The patch must fit, as the copy does not grow.
    const auto changed = [&](std::size_t at, std::vector<std::uint8_t> with) {
        Bytes bytes = sound;
        std::ranges::copy(with, bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    const std::vector<Case> cases{
        {"empty", {}},
        {"no tag", tiffOf(true, {WIDTH, MAKE})},
        {"value 0", tiffOf(true, {{0x0112, 3, 1, 0}})},
        {"value 9", tiffOf(false, {{0x0112, 3, 1, 9}})},
        {"a long, not a short", tiffOf(true, {{0x0112, 4, 1, 6}})},
        {"no values", tiffOf(true, {{0x0112, 3, 0, 6}})},
        {"mixed byte order mark", changed(0, {'M', 'I'})},
        {"another mark", changed(0, {'X', 'X'})},
        {"not 42", changed(2, {0, 43})},
        {"directory past the end", changed(4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"directory inside the header", changed(4, {0, 0, 0, 2})},
        {"more entries than bytes", changed(8, {0xFF, 0xFF})},
    };
    for (const Case& test : cases)
        EXPECT_EQ(exifOrientation(test.bytes), std::nullopt) << test.what;
    // Cut anywhere short of the entry's value, the block gives nothing and reads nothing beyond its end.
    for (std::size_t length = 0; length < 22; ++length)
        EXPECT_EQ(exifOrientation(std::span(sound).first(length)), std::nullopt) << length;
    // The header takes 8 bytes, the entry count 2 and the single entry 12, so 22 bytes hold the
    // whole entry, and only the four-byte offset after it is missing.
    EXPECT_EQ(exifOrientation(std::span(sound).first(22)), 6) << "the next directory's offset is not needed";
}

}
}
