#pragma once

#include "platform/graphics/kernels/Rows.h"

#include <hwy/aligned_allocator.h>

namespace brimlux::inline platform::kernels {

/// Blurs a few lines of a picture at once, be they rows or columns: side by side they fill a vector, and
/// all their passes fit the cache.
class BlurStrip {
public:
    static constexpr int LINES = 16;

    /// `box` is in pixels and above 1.
    struct Parameters {
        int length = 0;
        double box = 0;
        int passes = 0;
        bool isOpaque = false;
    };

    explicit BlurStrip(const Parameters& parameters);

    /// The pixels that the lines have at one step along their length.
    [[nodiscard]] Row operator[](int step) { return {&pixels_[std::size_t{LINES} * step], LINES}; }

    void blur();

private:
    Parameters parameters_;
    hwy::AlignedFreeUniquePtr<std::uint32_t[]> pixels_;
    hwy::AlignedFreeUniquePtr<float[]> levels_;
};

}
