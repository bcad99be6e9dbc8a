#include "lib/components/scrolling/ScrollEnds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace brimlux::inline lib {
namespace {

/// The whole number within [low, high] nearest to `goal`; none when the span holds no whole number.
std::optional<double> nearestWhole(double low, double high, double goal) {
    low = std::ceil(low);
    high = std::floor(high);
    if (low > high)
        return std::nullopt;
    return std::clamp(std::round(goal), low, high);
}

/// The number within [low, high] nearest to `goal`, of the grain; none when the span holds none.
std::optional<double> nearestOf(PitchGrain grain, double low, double high, double goal) {
    if (grain == PitchGrain::Whole)
        return nearestWhole(low, high, goal);
    return low <= high ? std::optional(std::clamp(goal, low, high)) : std::nullopt;
}

/// Of the candidates, the one nearest to `goal`.
class Nearest {
public:
    explicit Nearest(double goal) : goal_(goal) {}

    void offer(std::optional<double> candidate) {
        if (candidate && std::abs(*candidate - goal_) < std::abs(best_ - goal_))
            best_ = *candidate;
    }
    [[nodiscard]] std::optional<double> best() const {
        return std::isfinite(best_) ? std::optional(best_) : std::nullopt;
    }

private:
    double goal_;
    double best_ = std::numeric_limits<double>::infinity();
};

}

double revealingLength(const ItemRun& run, double length, double longest, EndingShare share) {
    if (run.count <= 0 || run.pitch <= 0)
        return length;
    const double lastFaceEnd = (run.count - 1) * run.pitch + run.faceStart + run.faceLength;
    if (length >= lastFaceEnd)
        return length;
    const double reach = std::min(length + run.pitch, longest);
    // Every item whole is better than any cut.
    if (const double whole = std::min(run.count * run.pitch, reach); whole >= lastFaceEnd)
        return std::floor(whole);

    Nearest nearest(length);
    // Rather an item and a part than a part alone.
    for (int before = 1; before < run.count; ++before) {
        const double cutFace = before * run.pitch + run.faceStart;
        const double low = std::max(cutFace + share.least * run.faceLength, length - run.pitch);
        const double high = std::min(cutFace + share.most * run.faceLength, reach);
        nearest.offer(nearestWhole(low, high, length));
    }
    return nearest.best().value_or(length);
}

double revealingPitch(int count, double pitch, double length, EndingShare share, double largest,
                      PitchGrain grain) {
    if (count <= 0 || pitch <= 0 || count * pitch <= length)
        return pitch;
    Nearest nearest(pitch);
    nearest.offer(nearestOf(grain, 1, std::min(length / count, largest), pitch));
    // `before` whole items and a share of the next fill the window.
    for (int before = 1; before < count; ++before) {
        nearest.offer(nearestOf(grain, length / (before + share.most),
                                std::min(length / (before + share.least), largest), pitch));
    }
    return nearest.best().value_or(pitch);
}

}
