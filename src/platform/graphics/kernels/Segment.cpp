#include "platform/graphics/kernels/Segment.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace brimlux::inline platform::kernels {
namespace {

constexpr int WEIGHT_BITS = 16;
constexpr std::uint32_t FULL_WEIGHT = 1U << WEIGHT_BITS;

/// A fainter line moves a channel by a level or two. Rounding that the same way every time would shift the
/// hue where many such lines pile up, so they are dithered.
constexpr double FAINT = 0.04;

/// Two channels of a pixel, 16 bits apart, moved 32 bits apart: room to be weighted.
constexpr std::uint64_t spread(std::uint32_t pixel) {
    return (pixel & 0xFFU) | std::uint64_t{pixel & 0xFF0000U} << 16;
}

/// `weight` and `rounding` are fractions of `FULL_WEIGHT`.
constexpr std::uint32_t mix(std::uint32_t below, std::uint32_t above, std::uint32_t weight,
                            std::uint32_t rounding) {
    const auto mixPair = [=](int shift) {
        const std::uint64_t sums = spread(below >> shift) * (FULL_WEIGHT - weight) +
                                   spread(above >> shift) * weight + rounding * spread(0x010001U);
        return static_cast<std::uint32_t>((sums >> 16 & 0xFFU) | (sums >> 32 & 0xFF0000U)) << shift;
    };
    return mixPair(0) | mixPair(8);
}

/// The pixels from `low` to `high` that lie among the first `count`, as first and end.
std::pair<int, int> pixelRange(double low, double high, int count) {
    const auto within = [count](double edge) { return static_cast<int>(std::clamp<double>(edge, 0, count)); };
    return {within(low), within(high + 1)};
}

}

void drawSegment(QImage& image, const Segment& segment) {
    // Moved by half a pixel, so that pixel centres have whole coordinates.
    const QPointF start = segment.line.p1() - QPointF(0.5, 0.5);
    const QPointF run = segment.line.p2() - segment.line.p1();
    const double squaredLength = QPointF::dotProduct(run, run);
    const QPointF sharePerPixel = squaredLength > 0 ? run / squaredLength : QPointF();
    const double reach = segment.width / 2 + 0.5;
    const double fullWeight = segment.alpha * FULL_WEIGHT;
    const bool isDithered = segment.alpha < FAINT;
    // Seeded by the line, so that drawing it again gives the same pixels.
    Random dither(std::bit_cast<std::uint64_t>(run.x() + run.y()));

    const auto [top, bottom] = pixelRange(start.y() + std::min(run.y(), 0.0) - reach,
                                          start.y() + std::max(run.y(), 0.0) + reach, image.height());
    for (int y = top; y < bottom; ++y) {
        // Only the stretch of the line within `reach` of this row can touch it.
        const auto runAt = [&](double rowY, double shareIfLevel) {
            return run.x() *
                   (run.y() == 0 ? shareIfLevel : std::clamp((rowY - start.y()) / run.y(), 0.0, 1.0));
        };
        const auto [least, most] = std::minmax({runAt(y - reach, 0), runAt(y + reach, 1)});
        const auto [left, right] =
            pixelRange(start.x() + least - reach, start.x() + most + reach, image.width());

        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = left; x < right; ++x) {
            const QPointF offset = QPointF(x, y) - start;
            const QPointF gap =
                offset - run * std::clamp(QPointF::dotProduct(offset, sharePerPixel), 0.0, 1.0);
            const double squaredGap = QPointF::dotProduct(gap, gap);
            if (squaredGap >= reach * reach)
                continue;
            const double coverage = std::min(reach - std::sqrt(squaredGap), 1.0);
            const std::uint32_t rounding = isDithered ? dither.nextBits() % FULL_WEIGHT : FULL_WEIGHT / 2;
            row[x] = mix(row[x], opaque(segment.color), static_cast<std::uint32_t>(coverage * fullWeight),
                         rounding);
        }
    }
}

}
