#pragma once

#include "platform/core/Result.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace brimlux::inline platform {

/// Expands the LZW codes of a GIF frame into its colour indices, a run of them at a time. Its work follows
/// the pixels: a clear code costs no more than any other code, and a stream that holds more codes than its
/// pixels can need is refused as soon as it has. Every code but a clear gives at least one pixel, and a clear
/// means something only once a pixel has come since the last; so no encoder needs more than two codes a
/// pixel.
class GifCodes {
public:
    /// Gives the next block of the stream's bytes, or none where the stream or the file ends.
    using Blocks = std::function<std::span<const std::uint8_t>()>;

    /// `codeSize` is the frame's own, the bits of its smallest indices; `pixels` how many the frame has.
    GifCodes(int codeSize, std::int64_t pixels, Blocks blocks);

    /// Fills `indices` with the next of the frame's pixels: an error where the stream is damaged, ends too
    /// soon, or holds more codes than the pixels can need.
    Result<> read(std::span<std::uint8_t> indices);

private:
    static constexpr int MOST_BITS = 12;
    static constexpr int TABLE_SIZE = 1 << MOST_BITS;
    /// Beyond two codes a pixel, for an encoder that clears more than it must before it starts.
    static constexpr std::int64_t SPARE_CODES = TABLE_SIZE;

    /// The next code, or -1 where the stream ends.
    int nextCode();
    /// Puts as much of the string of `code`, of `length` indices, into `to` as fits, and keeps the rest.
    std::size_t put(int code, std::span<std::uint8_t> to);
    void clear();

    Blocks blocks_;
    std::span<const std::uint8_t> block_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;

    int codeSize_;
    int clearCode_;
    int endCode_;
    int width_ = 0;
    int nextFree_ = 0;
    /// The last code read since a clear, or -1.
    int previous_ = -1;
    std::int64_t codesLeft_;
    bool isValid_;

    /// Each string of the table is an earlier string and one index more.
    std::array<std::uint16_t, TABLE_SIZE> prefix_{};
    std::array<std::uint8_t, TABLE_SIZE> last_{};
    std::array<std::uint8_t, TABLE_SIZE> first_{};
    std::array<std::uint16_t, TABLE_SIZE> length_{};

    /// The part of a string that did not fit in the last run asked for: `pending_[pendingFrom_, pendingTo_)`.
    std::array<std::uint8_t, TABLE_SIZE> pending_{};
    std::size_t pendingFrom_ = 0;
    std::size_t pendingTo_ = 0;
};

}
