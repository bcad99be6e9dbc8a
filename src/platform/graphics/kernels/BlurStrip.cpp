/*
 * Blurs `LINES` lines in place by repeated box averages. The lines are interleaved, so that one
 * vector holds the same step of neighbouring lines, and the blur runs from vector to vector. The
 * caller fills the strip step by step, calls `blur`, and reads the result from the same pixels.
 * Each channel is spread into floats, passed back and forth between the two halves of `levels_`,
 * and put back into its byte.
 */
#include "platform/graphics/kernels/BlurStrip.h"

#include <algorithm>
#include <cmath>

#define HWY_TARGET_INCLUDE "platform/graphics/kernels/BlurStrip.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

// `blurLines` advances by whole vectors; an uneven split would run into the next step and break
// the alignment that `hn::Load` needs.
static_assert(BlurStrip::LINES % LANES == 0);

/// One pass over `length` vectors. A running sum holds the pixels that the box covers whole; the two at its
/// ends count in part.
void boxPass(float* HWY_RESTRICT to, const float* HWY_RESTRICT from, std::ptrdiff_t length, double box) {
    // A box of 4 reaches 1.5 pixels to either side: three whole pixels weigh 1/4 each, and the two
    // at the ends 0.5/4 each, which adds up to 1.
    const double reach = (box - 1) / 2;
    const double wholeReach = std::floor(reach);
    // The cap keeps the indices small when the box is far longer than the line; the sums below
    // still use the uncapped reach.
    const auto radius = static_cast<std::ptrdiff_t>(std::min(wholeReach, static_cast<double>(length)));
    const Floats wholeWeight = splat(static_cast<float>(1 / box));
    const Floats endWeight = splat(static_cast<float>((reach - wholeReach) / box));
    const std::ptrdiff_t last = length - 1;

    Floats behind = hn::Load(FLOATS, from);
    // Beyond either end the line's end pixel repeats. With 3 pixels and a box of 11, the first sum
    // has 5 copies of the first pixel, the 3 pixels, and 3 more copies of the last: 11 in all.
    Floats sum = behind * splat(static_cast<float>(wholeReach));
    for (std::ptrdiff_t i = 0; i <= std::min(radius, last); ++i)
        sum += hn::Load(FLOATS, from + i * LANES);
    const double beyondEnd = std::max(wholeReach - static_cast<double>(last), 0.0);
    sum += hn::Load(FLOATS, from + last * LANES) * splat(static_cast<float>(beyondEnd));

    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const Floats ahead = hn::Load(FLOATS, from + std::min(i + radius + 1, last) * LANES);
        hn::Store(hn::MulAdd(behind + ahead, endWeight, sum * wholeWeight), FLOATS, to + i * LANES);
        // The pixel that leaves the sum here is also the partial one behind the next position, so
        // it is loaded only after the store has used the old one.
        behind = hn::Load(FLOATS, from + std::max<std::ptrdiff_t>(i - radius, 0) * LANES);
        sum += ahead - behind;
    }
}

/// Blurs one channel of as many lines as a vector holds. Alpha goes first, because it bounds the colours.
template <int SHIFT>
void blurChannel(std::uint32_t* pixels, float* levels, const BlurStrip::Parameters& parameters) {
    const auto length = static_cast<std::size_t>(parameters.length);
    float* spare = levels + length * LANES;
    for (std::size_t i = 0; i < length; ++i)
        hn::Store(channelOf<SHIFT>(hn::Load(WORDS, pixels + i * BlurStrip::LINES)), FLOATS,
                  levels + i * LANES);

    for (int pass = 0; pass < parameters.passes; ++pass) {
        boxPass(spare, levels, parameters.length, parameters.box);
        // After the swap `levels` holds the newest result, whether the number of passes is odd or
        // even.
        std::swap(levels, spare);
    }

    const Words otherChannels = hn::Set(WORDS, ~(0xFFU << SHIFT));
    for (std::size_t i = 0; i < length; ++i) {
        std::uint32_t* step = pixels + i * BlurStrip::LINES;
        const Words old = hn::Load(WORDS, step);
        // Rounding could lift a colour above its alpha, so the alpha already blurred and stored is
        // its limit. An opaque strip skips the alpha pass and must therefore come with full alpha,
        // or its colours would be cut down.
        const Floats ceiling = SHIFT == ALPHA_SHIFT ? splat(FULL) : channelOf<ALPHA_SHIFT>(old);
        const Floats level = hn::Clamp(hn::Load(FLOATS, levels + i * LANES), splat(0), ceiling);
        hn::Store((old & otherChannels) | toChannel<SHIFT>(level), WORDS, step);
    }
}

void blurLines(std::uint32_t* pixels, float* levels, const BlurStrip::Parameters& parameters) {
    for (std::size_t line = 0; line < BlurStrip::LINES; line += LANES) {
        if (!parameters.isOpaque)
            blurChannel<ALPHA_SHIFT>(pixels + line, levels, parameters);
        blurChannel<RED_SHIFT>(pixels + line, levels, parameters);
        blurChannel<GREEN_SHIFT>(pixels + line, levels, parameters);
        blurChannel<BLUE_SHIFT>(pixels + line, levels, parameters);
    }
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {

HWY_EXPORT(blurLines);

BlurStrip::BlurStrip(const Parameters& parameters)
    : parameters_(parameters),
      pixels_(hwy::AllocateAligned<std::uint32_t>(std::size_t{LINES} * parameters.length)),
      levels_(hwy::AllocateAligned<float>(2 * std::size_t{LINES} * parameters.length)) {
    // Lines that the caller leaves unfilled are thus blurred as clear ones. `levels_` needs no
    // such start, because it is written before it is read.
    std::fill_n(pixels_.get(), std::size_t{LINES} * parameters.length, 0);
}

void BlurStrip::blur() {
    HWY_DYNAMIC_DISPATCH(blurLines)(pixels_.get(), levels_.get(), parameters_);
}

}
#endif
