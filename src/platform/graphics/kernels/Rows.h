#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The inner loops of whole-picture work. They know rows of premultiplied pixels, and nothing of bitmaps.
namespace brimlux::inline platform::kernels {

using Row = std::span<std::uint32_t>;
using ConstRow = std::span<const std::uint32_t>;

/// Gapless pixels seen as rows.
template <class Pixel>
class Rows {
public:
    Rows(std::span<Pixel> pixels, int width) : pixels_(pixels), width_(static_cast<std::size_t>(width)) {}

    [[nodiscard]] int width() const { return static_cast<int>(width_); }
    [[nodiscard]] int height() const { return static_cast<int>(pixels_.size() / width_); }
    [[nodiscard]] std::span<Pixel> operator[](int y) const { return pixels_.subspan(y * width_, width_); }

private:
    std::span<Pixel> pixels_;
    std::size_t width_;
};

}
