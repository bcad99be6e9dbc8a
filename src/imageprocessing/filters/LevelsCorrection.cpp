#include "imageprocessing/filters/LevelsCorrection.h"

#include "imageprocessing/utils/ArgumentTests.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brimlux::imageprocessing {
namespace {

constexpr int MAX_LEVEL = 255;
constexpr double MIN_GAMMA = 0.1;
constexpr double MAX_GAMMA = 9.99;

/// What each end of a plane may lose, as a share of the samples of all planes.
constexpr double CLIP_SHARE = 0.006;

/// Whether `clipped` samples are closer to the share than they would be with `next` more.
bool isClippedEnough(int clipped, int next, double total) {
    return std::abs(clipped / total - CLIP_SHARE) < std::abs((clipped + next) / total - CLIP_SHARE);
}

int blackPoint(const Histogram::Counts& counts, int total) {
    int clipped = counts[0];
    for (int level = 1; level <= MAX_LEVEL; clipped += counts[level++])
        if (isClippedEnough(clipped, counts[level], total))
            return level;
    return 0;
}

int whitePoint(const Histogram::Counts& counts, int total) {
    int clipped = 0;
    for (int level = MAX_LEVEL; level >= 0; clipped += counts[level--])
        if (isClippedEnough(clipped, counts[level], total))
            return level;
    return MAX_LEVEL;
}

/// The black point itself comes out as 1; only what lies beyond it is black.
LookupTable stretchTable(int from, double gamma, int to) {
    const double range = from == to ? 1 : to - from;
    LookupTable table;
    for (int level = 0; level <= MAX_LEVEL; ++level) {
        const double share = (level - from) / range;
        const double stretched = share < 0 ? 0 : MAX_LEVEL * std::pow(share, 1 / gamma) + 1;
        table[level] = static_cast<std::uint8_t>(std::min<double>(stretched, MAX_LEVEL));
    }
    return table;
}

LookupTable identityTable() {
    LookupTable table;
    std::iota(table.begin(), table.end(), 0);
    return table;
}

}

LevelsCorrection::LevelsCorrection(bool automatic, std::vector<int> from, std::vector<double> gamma,
                                   std::vector<int> to)
    : automatic_(automatic), from_(std::move(from)), gamma_(std::move(gamma)), to_(std::move(to)) {
    for (double& value : gamma_)
        value = std::clamp(value, MIN_GAMMA, MAX_GAMMA);
}

std::vector<LookupTable> LevelsCorrection::buildTables(Image& image) {
    FormatTest::deny(image, ImageFormat::BINARY);
    if (automatic_) {
        image.updateHistogram();
        findPoints(image.histogram());
    }

    std::vector<LookupTable> tables;
    for (int index = 0; index < image.numChannels(); ++index) {
        const int from = index < std::ssize(from_) ? from_[index] : 0;
        const double gamma = index < std::ssize(gamma_) ? gamma_[index] : 1;
        const int to = index < std::ssize(to_) ? to_[index] : MAX_LEVEL;
        // The points meet in a flat plane and cross in a nearly black one, which would come out negative.
        tables.push_back(automatic_ && from >= to ? identityTable() : stretchTable(from, gamma, to));
    }
    return tables;
}

void LevelsCorrection::findPoints(const Histogram& histogram) {
    const int total = histogram.getCount(0, MAX_LEVEL);
    from_.clear();
    to_.clear();
    for (const Histogram::Counts& counts : histogram.channels()) {
        from_.push_back(total > 0 ? blackPoint(counts, total) : 0);
        to_.push_back(total > 0 ? whitePoint(counts, total) : 0);
    }
    gamma_.assign(from_.size(), 1);
}

}
