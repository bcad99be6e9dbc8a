#include "platform/graphics/kernels/RowReducer.h"

#include <algorithm>

#define HWY_TARGET_INCLUDE "platform/graphics/kernels/RowReducer.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

constexpr std::size_t CHANNELS = 4;

/// `TAPS` is the filter's number of taps where that is small enough to unroll, else 0.
template <std::size_t TAPS>
void reduceAcrossAs(std::span<float> levels, ConstRow source, const AxisFilter& filter) {
    constexpr hn::CappedTag<float, CHANNELS> PIXEL;
    constexpr hn::Rebind<std::int32_t, decltype(PIXEL)> PIXEL_INTS;
    constexpr hn::Rebind<std::uint8_t, decltype(PIXEL)> PIXEL_BYTES;
    const std::size_t tapCount = TAPS != 0 ? TAPS : filter.tapCount();
    const float* weights = filter.weights().data();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.data());
    float* to = levels.data();
    for (const int first : filter.firstTaps()) {
        const std::uint8_t* taps = bytes + first * CHANNELS;
        auto sum = hn::Zero(PIXEL);
        HWY_UNROLL(3)
        for (std::size_t tap = 0; tap < tapCount; ++tap) {
            const auto pixel = hn::PromoteTo(PIXEL_INTS, hn::LoadU(PIXEL_BYTES, taps + tap * CHANNELS));
            sum = hn::MulAdd(hn::ConvertTo(PIXEL, pixel), hn::Set(PIXEL, weights[tap]), sum);
        }
        hn::StoreU(sum, PIXEL, to);
        weights += tapCount;
        to += CHANNELS;
    }
}

void reduceAcross(std::span<float> levels, ConstRow source, const AxisFilter& filter) {
    constexpr std::array UNROLLED{reduceAcrossAs<0>, reduceAcrossAs<1>, reduceAcrossAs<2>, reduceAcrossAs<3>,
                                  reduceAcrossAs<4>};
    const auto tapCount = static_cast<std::size_t>(filter.tapCount());
    UNROLLED[tapCount < UNROLLED.size() ? tapCount : 0](levels, source, filter);
}

/// Adds `levels` x `weight` to `sum`, or replaces it.
void weigh(std::span<float> sum, std::span<const float> levels, float weight, bool adds) {
    for (std::size_t i = 0; i < sum.size(); i += LANES) {
        const std::size_t left = sum.size() - i;
        const Floats before = adds ? load(FLOATS, &sum[i], left) : splat(0);
        store(hn::MulAdd(load(FLOATS, &levels[i], left), splat(weight), before), FLOATS, &sum[i], left);
    }
}

void storeLevels(Row target, std::span<const float> levels) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(target.data());
    for (std::size_t i = 0; i < levels.size(); i += LANES) {
        const std::size_t left = levels.size() - i;
        store(hn::DemoteTo(BYTES, hn::NearestInt(load(FLOATS, &levels[i], left))), BYTES, bytes + i, left);
    }
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {
namespace {

constexpr std::size_t CHANNELS = 4;

/// The most target rows whose taps overlap one source row.
std::size_t mostOpenRows(const AxisFilter& down) {
    const auto firstTaps = down.firstTaps();
    std::size_t most = 1;
    for (std::size_t y = 0, end = 0; y < firstTaps.size(); ++y) {
        end = std::max(end, y);
        while (end < firstTaps.size() && firstTaps[end] < firstTaps[y] + down.tapCount())
            ++end;
        most = std::max(most, end - y);
    }
    return most;
}

}

HWY_EXPORT(reduceAcross);
HWY_EXPORT(weigh);
HWY_EXPORT(storeLevels);

RowReducer::RowReducer(int sourceWidth, int sourceHeight, Rows<std::uint32_t> target)
    : across_(stretching(sourceWidth, target.width())), down_(stretching(sourceHeight, target.height())),
      target_(target), levels_(CHANNELS * target.width()),
      sums_(mostOpenRows(down_), std::vector<float>(levels_.size())) {}

void RowReducer::add(ConstRow row) {
    HWY_DYNAMIC_DISPATCH(reduceAcross)(levels_, row, across_);
    const auto firstTaps = down_.firstTaps();
    const int tapCount = down_.tapCount();
    for (int y = targetY_; y < target_.height() && firstTaps[y] <= sourceY_; ++y) {
        const int tap = sourceY_ - firstTaps[y];
        const float weight = down_.weights()[static_cast<std::size_t>(y) * tapCount + tap];
        auto& sum = sums_[static_cast<std::size_t>(y) % sums_.size()];
        if (weight != 0 || tap == 0)
            HWY_DYNAMIC_DISPATCH(weigh)(sum, levels_, weight, tap > 0);
        if (tap == tapCount - 1) {
            HWY_DYNAMIC_DISPATCH(storeLevels)(target_[y], sum);
            targetY_ = y + 1;
        }
    }
    ++sourceY_;
}

}
#endif
