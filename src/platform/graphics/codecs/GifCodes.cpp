/*
 * Codes are cut from the blocks' bits, lowest first, and looked up in a table that gains a string
 * with each code after the first since a clear, until it is full. A string is written backwards
 * along its prefixes into the caller's run, and what does not fit waits for the next read. The
 * table, code width and previous code carry over between reads.
 */
#include "platform/graphics/codecs/GifCodes.h"

#include <algorithm>

namespace brimlux::inline platform {

// An impossible code size is clamped so that the shift and the single-index entries stay in range;
// `read` then refuses it. A frame of 100 pixels may use 200 + 4096 codes, clears included.
GifCodes::GifCodes(int codeSize, std::int64_t pixels, Blocks blocks)
    : blocks_(std::move(blocks)), codeSize_(codeSize), clearCode_(1 << std::clamp(codeSize, 0, 8)),
      endCode_(clearCode_ + 1), codesLeft_(2 * pixels + SPARE_CODES),
      isValid_(codeSize >= 0 && codeSize <= 8) {
    for (int index = 0; index < clearCode_; ++index) {
        last_[index] = first_[index] = static_cast<std::uint8_t>(index);
        length_[index] = 1;
    }
    clear();
}

// Old strings stay in the table but out of reach: `read` refuses codes above `nextFree_`, and
// rewrites that entry before it is used.
void GifCodes::clear() {
    width_ = std::clamp(codeSize_, 0, 8) + 1;
    nextFree_ = endCode_ + 1;
    previous_ = -1;
}

int GifCodes::nextCode() {
    while (bitCount_ < width_) {
        if (block_.empty()) {
            block_ = blocks_();
            if (block_.empty())
                return -1;
        }
        // As many bytes as the bits hold, so that most codes take none.
        std::size_t taken = 0;
        // Bytes are taken while at most 24 bits are held, as one more byte then still fits in the
        // 32.
        for (; bitCount_ <= 24 && taken < block_.size(); ++taken, bitCount_ += 8)
            bits_ |= std::uint32_t{block_[taken]} << bitCount_;
        block_ = block_.subspan(taken);
    }
    const auto code = static_cast<int>(bits_ & ((1U << width_) - 1));
    bits_ >>= width_;
    bitCount_ -= width_;
    return code;
}

// `to` must not be empty. A rest is kept only when the string has filled `to`, which ends the loop
// in `read`, so `pending_` is drained before it is written again.
std::size_t GifCodes::put(int code, std::span<std::uint8_t> to) {
    const std::size_t length = length_[code];
    if (length == 1) {
        to.front() = last_[code];
        return 1;
    }
    const bool fits = length <= to.size();
    // Written from its end, as the table holds each string's last index.
    std::uint8_t* const end = fits ? to.data() + length : pending_.data() + length;
    std::uint8_t* at = end;
    for (int link = code; at != end - length; link = prefix_[link])
        *--at = last_[link];
    if (fits)
        return length;
    std::copy_n(pending_.begin(), to.size(), to.begin());
    pendingFrom_ = to.size();
    pendingTo_ = length;
    return to.size();
}

Result<> GifCodes::read(std::span<std::uint8_t> indices) {
    if (!isValid_)
        return Error{"The GIF's code size is damaged"};
    const std::size_t held = std::min(pendingTo_ - pendingFrom_, indices.size());
    std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(pendingFrom_), held, indices.begin());
    pendingFrom_ += held;
    std::size_t filled = held;
    while (filled < indices.size()) {
        if (--codesLeft_ < 0)
            return Error{"The GIF holds far more codes than its pixels need"};
        const int code = nextCode();
        if (code < 0)
            return Error{"The GIF is cut short"};
        if (code == clearCode_) {
            clear();
            continue;
        }
        if (code == endCode_)
            return Error{"The GIF's frame ends before its last pixel"};
        // The first code after a clear has no earlier string to extend, so it must be a single
        // index and adds no entry.
        if (previous_ < 0) {
            if (code >= clearCode_)
                return Error{"The GIF's pixels are damaged"};
            indices[filled++] = last_[code];
        } else {
            // A code one past the table names the string that it is about to add: the previous one and its
            // own first index.
            if (code > nextFree_)
                return Error{"The GIF's pixels are damaged"};
            // A full table stays as it is until a clear, and its codes can still be read.
            if (nextFree_ < TABLE_SIZE) {
                prefix_[nextFree_] = static_cast<std::uint16_t>(previous_);
                first_[nextFree_] = first_[previous_];
                last_[nextFree_] = code == nextFree_ ? first_[previous_] : first_[code];
                length_[nextFree_] = static_cast<std::uint16_t>(length_[previous_] + 1);
                ++nextFree_;
            }
            // Only after the new entry is stored, as `code` may name that very entry.
            filled += put(code, indices.subspan(filled));
        }
        previous_ = code;
        // With a code size of 8, codes start at 9 bits and new strings at 258; once `nextFree_`
        // reaches 512, the next code is read with 10 bits. Growth stops at 12.
        if (nextFree_ >= (1 << width_) && width_ < MOST_BITS)
            ++width_;
    }
    return {};
}

}
