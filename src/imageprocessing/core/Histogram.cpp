/*
 * Counts how often the 8-bit levels occur in each channel of an image, from a sample of its
 * pixels. analyze fills one table per channel, and the queries read those tables, so they speak of
 * the image analysed last.
 */
#include "imageprocessing/core/Histogram.h"

#include "imageprocessing/core/Image.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace brimlux::imageprocessing {
namespace {

// The plane must hold whole rows of width bytes. With a DETAIL of 2 and a width of 4, the offsets
// read are 0, 2, 8, 10 and so on.
Histogram::Counts countLevels(std::span<const std::uint8_t> plane, std::size_t width) {
    Histogram::Counts counts{};
    for (std::size_t rowStart = 0; rowStart < plane.size(); rowStart += Histogram::DETAIL * width)
        for (std::size_t x = 0; x < width; x += Histogram::DETAIL)
            ++counts[plane[rowStart + x]];
    return counts;
}

}

void Histogram::analyze(const Image& image) {
    format_ = image.format();
    channels_.clear();
    for (int index = 0; index < image.numChannels(); ++index)
        channels_.push_back(countLevels(image.channel(index), image.width()));
}

int Histogram::maxPeak() const {
    int peak = 0;
    for (const Counts& counts : channels_)
        peak = std::max(peak, std::ranges::max(counts));
    return peak;
}

int Histogram::getCount(int from, int to) const {
    // Clamping comes before the comparison, so 300 and 280 both become 255 and do not throw.
    from = std::clamp(from, 0, 255);
    to = std::clamp(to, 0, 255);
    if (from > to)
        throw std::invalid_argument("Start is higher than end value");
    int total = 0;
    for (const Counts& counts : channels_)
        total = std::accumulate(counts.begin() + from, counts.begin() + to, total);
    return total;
}

}
