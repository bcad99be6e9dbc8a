#pragma once

#include <span>
#include <vector>

namespace brimlux::inline platform::kernels {

/// Where a source lies along one axis of a target: its coordinate u goes to u x `scale` + `offset`.
struct AxisPlacement {
    int sourceLength = 0;
    /// Negative to mirror, never 0.
    double scale = 1;
    double offset = 0;
    /// The target's pixels to be made.
    int start = 0;
    int length = 0;
};

/// Which pixels of a source make each pixel of a target along one axis, and with what weights. Every pixel
/// has the same number of taps, all inside the source.
class AxisFilter {
public:
    AxisFilter(const AxisPlacement& placement, bool smooth);

    [[nodiscard]] int tapCount() const { return tapCount_; }
    /// For each pixel of the target, the source's pixel at its first tap.
    [[nodiscard]] std::span<const int> firstTaps() const { return firstTaps_; }
    /// `tapCount` weights for each pixel of the target; they add up to 1.
    [[nodiscard]] std::span<const float> weights() const { return weights_; }

    /// The stretch of the source that the taps touch.
    [[nodiscard]] int sourceStart() const;
    [[nodiscard]] int sourceLength() const;

private:
    int tapCount_ = 1;
    std::vector<int> firstTaps_;
    std::vector<float> weights_;
};

/// The smooth filter that takes `from` pixels to `to`: an average of areas where it shrinks. Where it
/// shrinks, the last pixel of the source may stand for only `lastShare` of a pixel, above 0 and at most 1.
[[nodiscard]] AxisFilter stretching(int from, int to, double lastShare = 1);

}
