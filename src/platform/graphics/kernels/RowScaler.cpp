/*
 * Scales a row in two passes, both compiled for several instruction sets. `scale` has `weighRow`
 * mix the source rows under the filter `down` into `levels_`, then `filterRow` mixes neighbouring
 * pixels of those sums into the target. The levels stay floats between the passes, so rounding to
 * bytes happens just once, at the end. The part under `HWY_ONCE` is compiled a single time and
 * picks the version for the processor at run time.
 */
#include "platform/graphics/kernels/RowScaler.h"

#define HWY_TARGET_INCLUDE "platform/graphics/kernels/RowScaler.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

constexpr std::size_t CHANNELS = 4;

/// Adds the bytes of `source` to `levels`, or replaces them.
template <bool ADDS>
void weighRowAs(std::span<float> levels, ConstRow source, float weight) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.data());
    for (std::size_t i = 0; i < levels.size(); i += LANES) {
        // One level goes with one byte of `source`, so `i` indexes both. With 8 lanes, 3 pixels
        // are 12 levels: the second round has 4 left and must touch no more.
        const std::size_t left = levels.size() - i;
        const Floats sum = ADDS ? load(FLOATS, &levels[i], left) : splat(0);
        store(hn::MulAdd(loadLevels(bytes + i, left), splat(weight), sum), FLOATS, &levels[i], left);
    }
}

void weighRow(std::span<float> levels, ConstRow source, float weight, bool adds) {
    (adds ? weighRowAs<true> : weighRowAs<false>)(levels, source, weight);
}

/// `TAPS` is the filter's number of taps where that is small enough to unroll, else 0.
template <std::size_t TAPS>
void filterRowAs(Row target, std::span<const float> levels, const AxisFilter& filter) {
    // At most the four channels of one pixel; a target with shorter vectors takes them in several
    // rounds.
    constexpr hn::CappedTag<float, CHANNELS> PIXEL;
    constexpr hn::Rebind<std::uint8_t, decltype(PIXEL)> PIXEL_BYTES;
    const std::size_t tapCount = TAPS != 0 ? TAPS : filter.tapCount();
    const int start = filter.sourceStart();
    const float* weights = filter.weights().data();
    auto* bytes = reinterpret_cast<std::uint8_t*>(target.data());
    for (const int first : filter.firstTaps()) {
        // The levels begin at `start`, not at column 0: with a start of 5, a first tap at 7 reads
        // from level 8.
        const float* taps = &levels[(first - start) * CHANNELS];
        for (std::size_t channel = 0; channel < CHANNELS; channel += hn::Lanes(PIXEL)) {
            auto sum = hn::Zero(PIXEL);
            HWY_UNROLL(3)
            for (std::size_t tap = 0; tap < tapCount; ++tap)
                sum = hn::MulAdd(hn::LoadU(PIXEL, taps + tap * CHANNELS + channel),
                                 hn::Set(PIXEL, weights[tap]), sum);
            // Narrowing to bytes saturates, so a sum outside 0 to 255 is clamped rather than
            // wrapped.
            hn::StoreU(hn::DemoteTo(PIXEL_BYTES, hn::NearestInt(sum)), PIXEL_BYTES, bytes + channel);
        }
        weights += tapCount;
        bytes += CHANNELS;
    }
}

void filterRow(Row target, std::span<const float> levels, const AxisFilter& filter) {
    // Entry 0 counts its taps at run time: 2 taps pick entry 2, but 5 taps pick entry 0.
    constexpr std::array UNROLLED{filterRowAs<0>, filterRowAs<1>, filterRowAs<2>, filterRowAs<3>};
    const auto tapCount = static_cast<std::size_t>(filter.tapCount());
    UNROLLED[tapCount < UNROLLED.size() ? tapCount : 0](target, levels, filter);
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {

HWY_EXPORT(weighRow);
HWY_EXPORT(filterRow);

void weighRow(std::span<float> levels, ConstRow source, float weight, bool adds) {
    HWY_DYNAMIC_DISPATCH(weighRow)(levels, source, weight, adds);
}

void filterRow(Row target, std::span<const float> levels, const AxisFilter& across) {
    HWY_DYNAMIC_DISPATCH(filterRow)(target, levels, across);
}

RowScaler::RowScaler(Rows<const std::uint32_t> source, const AxisFilter& across, const AxisFilter& down)
    : source_(source), across_(across), down_(down), levels_(sizeof(std::uint32_t) * across.sourceLength()) {}

void RowScaler::scale(Row target, int y) {
    const auto weights = down_.weights().subspan(static_cast<std::size_t>(y) * down_.tapCount());
    bool hasLevels = false;
    for (int tap = 0; tap < down_.tapCount(); ++tap) {
        if (weights[tap] == 0)
            continue;
        const ConstRow row = source_[down_.firstTaps()[y] + tap].subspan(across_.sourceStart());
        // The first tap that has weight replaces the levels left by the previous row, so they need
        // no clearing.
        weighRow(levels_, row, weights[tap], hasLevels);
        hasLevels = true;
    }
    filterRow(target, levels_, across_);
}

}
#endif
