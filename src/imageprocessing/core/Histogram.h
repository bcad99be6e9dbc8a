#pragma once

#include "imageprocessing/core/ImageFormat.h"

#include <array>
#include <optional>
#include <vector>

namespace brimlux::imageprocessing {

class Image;

/// How often each level occurs in each plane of an image, counted on a sparse grid of its pixels.
class Histogram final {
public:
    /// Indexed by level.
    using Counts = std::array<int, 256>;

    /// The step of the grid in pixels, across and down.
    static constexpr int DETAIL = 4;

    Histogram() = default;
    explicit Histogram(const Image& image) { analyze(image); }

    /// Replaces the counts with those of `image`.
    void analyze(const Image& image);

    /// None before the first analysis.
    [[nodiscard]] std::optional<ImageFormat> format() const { return format_; }
    [[nodiscard]] const std::vector<Counts>& channels() const { return channels_; }
    /// The largest single count of any plane.
    [[nodiscard]] int maxPeak() const;

    /// The samples of all planes together, from level `from` up to but not including `to`. Both are clamped
    /// to 0..255; a range that then runs backwards throws `std::invalid_argument`.
    [[nodiscard]] int getCount(int from, int to) const;

private:
    std::optional<ImageFormat> format_;
    std::vector<Counts> channels_;
};

}
