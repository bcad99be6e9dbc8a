#include "platform/graphics/kernels/AxisFilter.h"

#include <algorithm>
#include <cmath>

namespace brimlux::inline platform::kernels {
namespace {

/// A stretch of the source, in its pixels.
struct Window {
    double from;
    double to;

    [[nodiscard]] int first() const { return static_cast<int>(from); }
    [[nodiscard]] int count() const { return static_cast<int>(std::ceil(to)) - first(); }

    /// How much of the window one pixel of the source makes up.
    [[nodiscard]] double shareOf(int pixel) const {
        return std::max(std::min(pixel + 1.0, to) - std::max<double>(pixel, from), 0.0) / (to - from);
    }
};

/// What a pixel of the target averages. A window is never narrower than a pixel of the source, and such a
/// window interpolates linearly: so one rule serves shrinking and enlarging.
Window windowOf(int pixel, const AxisPlacement& placement, bool smooth) {
    const double end = placement.sourceLength;
    const double centre = std::clamp((pixel + 0.5 - placement.offset) / placement.scale, 0.0, end);
    if (!smooth) {
        const double nearest = std::min(std::floor(centre), end - 1);
        return {nearest, nearest + 1};
    }
    const double reach = std::max(1 / std::abs(placement.scale), 1.0) / 2;
    return {std::max(centre - reach, 0.0), std::min(centre + reach, end)};
}

}

AxisFilter::AxisFilter(const AxisPlacement& placement, bool smooth) {
    std::vector<Window> windows;
    windows.reserve(placement.length);
    for (int i = 0; i < placement.length; ++i) {
        windows.push_back(windowOf(placement.start + i, placement, smooth));
        tapCount_ = std::max(tapCount_, windows.back().count());
    }

    firstTaps_.reserve(windows.size());
    weights_.reserve(windows.size() * tapCount_);
    for (const Window& window : windows) {
        const int first = std::min(window.first(), placement.sourceLength - tapCount_);
        firstTaps_.push_back(first);
        for (int tap = 0; tap < tapCount_; ++tap)
            weights_.push_back(static_cast<float>(window.shareOf(first + tap)));
    }
}

int AxisFilter::sourceStart() const {
    return std::min(firstTaps_.front(), firstTaps_.back());
}

int AxisFilter::sourceLength() const {
    return std::max(firstTaps_.front(), firstTaps_.back()) + tapCount_ - sourceStart();
}

AxisFilter stretching(int from, int to, double lastShare) {
    const double reach = to < from ? from - 1 + lastShare : from;
    return {{.sourceLength = from, .scale = to / reach, .length = to}, true};
}

}
