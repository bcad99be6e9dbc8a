#pragma once

#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace brimlux::inline platform {

/// Room for every row of a picture, for a library that writes its rows into one buffer of the picture's
/// size: memory is taken only as rows are written, and given back once they have been read, so that a
/// picture passing through it top to bottom is never held whole.
class RowSpace {
public:
    /// An error, taking nothing, unless the address space can be had.
    static Result<RowSpace> reserve(std::size_t bytes);

    RowSpace(RowSpace&& other) noexcept;
    RowSpace& operator=(RowSpace&&) = delete;
    RowSpace(const RowSpace&) = delete;
    RowSpace& operator=(const RowSpace&) = delete;
    ~RowSpace();

    [[nodiscard]] std::span<std::uint8_t> bytes() const { return {base_, size_}; }
    /// Gives back the memory of the first `count` bytes, which read as zero afterwards.
    void giveBack(std::size_t count);

private:
    RowSpace(std::uint8_t* base, std::size_t size) : base_(base), size_(size) {}

    std::uint8_t* base_;
    std::size_t size_;
    /// How much has been given back: whole pages.
    std::size_t givenBack_ = 0;
};

}
