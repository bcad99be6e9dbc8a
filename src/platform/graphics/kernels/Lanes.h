// What the SIMD kernels share: a vector of pixels, held as one vector of floats for each channel.
//
// A source names itself in HWY_TARGET_INCLUDE and then includes this header, which has it compiled once for
// each instruction set. That is why the guard below toggles.

#ifndef HWY_DISABLED_TARGETS
// Vectors of a length unknown to the compiler cannot be members, and SSSE3 is too rare to be worth its code.
#define HWY_DISABLED_TARGETS (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128 | HWY_RVV | HWY_SSSE3)
#endif

#include <hwy/foreach_target.h>
#include <hwy/highway.h>

#include <array>
#include <cstring>

#if defined(BRIMLUX_LANES_H) == defined(HWY_TARGET_TOGGLE)
#ifdef BRIMLUX_LANES_H
#undef BRIMLUX_LANES_H
#else
#define BRIMLUX_LANES_H
#endif

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

inline constexpr hn::ScalableTag<float> FLOATS;
inline constexpr hn::ScalableTag<std::int32_t> INTS;
inline constexpr hn::ScalableTag<std::uint32_t> WORDS;
/// As many bytes as a vector has pixels.
inline constexpr hn::Rebind<std::uint8_t, decltype(INTS)> BYTES;
inline constexpr std::size_t LANES = hn::MaxLanes(FLOATS);

using Floats = hn::Vec<decltype(FLOATS)>;
using Words = hn::Vec<decltype(WORDS)>;

inline constexpr float FULL = 255;
inline constexpr int ALPHA_SHIFT = 24;
inline constexpr int RED_SHIFT = 16;
inline constexpr int GREEN_SHIFT = 8;
inline constexpr int BLUE_SHIFT = 0;

/// In levels of 0 to 255.
struct Colors {
    Floats red;
    Floats green;
    Floats blue;
    Floats alpha;
};

HWY_INLINE Floats splat(float value) {
    return hn::Set(FLOATS, value);
}

/// Reads no more than `available` values; the other lanes are 0.
template <class Tag>
HWY_INLINE hn::Vec<Tag> load(Tag tag, const hn::TFromD<Tag>* from, std::size_t available) {
    if (HWY_LIKELY(available >= hn::Lanes(tag)))
        return hn::LoadU(tag, from);
    std::array<hn::TFromD<Tag>, hn::MaxLanes(Tag())> part{};
    std::memcpy(part.data(), from, available * sizeof *from);
    return hn::LoadU(tag, part.data());
}

/// Writes no more than `available` values.
template <class Tag>
HWY_INLINE void store(hn::Vec<Tag> values, Tag tag, hn::TFromD<Tag>* to, std::size_t available) {
    if (HWY_LIKELY(available >= hn::Lanes(tag))) {
        hn::StoreU(values, tag, to);
        return;
    }
    std::array<hn::TFromD<Tag>, hn::MaxLanes(Tag())> part{};
    hn::StoreU(values, tag, part.data());
    std::memcpy(to, part.data(), available * sizeof *to);
}

HWY_INLINE Floats loadLevels(const std::uint8_t* from, std::size_t available) {
    return hn::ConvertTo(FLOATS, hn::PromoteTo(INTS, load(BYTES, from, available)));
}

template <int SHIFT>
HWY_INLINE Floats channelOf(Words pixels) {
    return hn::ConvertTo(FLOATS, hn::BitCast(INTS, hn::ShiftRight<SHIFT>(pixels) & hn::Set(WORDS, 0xFF)));
}

/// `levels` must round to 0 to 255.
template <int SHIFT>
HWY_INLINE Words toChannel(Floats levels) {
    return hn::ShiftLeft<SHIFT>(hn::BitCast(WORDS, hn::NearestInt(levels)));
}

HWY_INLINE Colors unpack(Words pixels) {
    return {channelOf<RED_SHIFT>(pixels), channelOf<GREEN_SHIFT>(pixels), channelOf<BLUE_SHIFT>(pixels),
            channelOf<ALPHA_SHIFT>(pixels)};
}

HWY_INLINE Words pack(const Colors& colors) {
    return toChannel<RED_SHIFT>(colors.red) | toChannel<GREEN_SHIFT>(colors.green) |
           toChannel<BLUE_SHIFT>(colors.blue) | toChannel<ALPHA_SHIFT>(colors.alpha);
}

/// The bits to set in every pixel that goes into a target, so that an opaque one stays opaque.
HWY_INLINE Words forcedAlpha(bool isTargetOpaque) {
    return hn::Set(WORDS, isTargetOpaque ? 0xFFU << ALPHA_SHIFT : 0);
}

HWY_INLINE Floats clampLevels(Floats levels) {
    return hn::Clamp(levels, splat(0), splat(FULL));
}

/// Levels as fractions of 1.
HWY_INLINE Floats fractionOf(Floats levels) {
    return levels * splat(1 / FULL);
}

HWY_INLINE Floats mix(Floats from, Floats to, Floats share) {
    return hn::MulAdd(to - from, share, from);
}

HWY_INLINE Colors mix(const Colors& from, const Colors& to, Floats share) {
    return {mix(from.red, to.red, share), mix(from.green, to.green, share), mix(from.blue, to.blue, share),
            mix(from.alpha, to.alpha, share)};
}

/// Keeps rounding errors from lifting a premultiplied colour above its alpha.
HWY_INLINE Colors bounded(const Colors& colors) {
    return {hn::Min(colors.red, colors.alpha), hn::Min(colors.green, colors.alpha),
            hn::Min(colors.blue, colors.alpha), colors.alpha};
}

HWY_INLINE Colors premultiplied(const Colors& colors) {
    const Floats opacity = fractionOf(colors.alpha);
    return bounded({colors.red * opacity, colors.green * opacity, colors.blue * opacity, colors.alpha});
}

HWY_INLINE Colors unpremultiplied(const Colors& colors) {
    const Floats factor = splat(FULL) / hn::Max(colors.alpha, splat(1));
    const Colors valid = bounded(colors);
    return {valid.red * factor, valid.green * factor, valid.blue * factor, valid.alpha};
}

}
HWY_AFTER_NAMESPACE();

#endif
