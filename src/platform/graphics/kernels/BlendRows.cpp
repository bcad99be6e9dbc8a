/*
 * Combines rows of premultiplied pixels in place, a vector of `LANES` pixels at a time, with
 * `left` telling how many remain for the last round. Highway compiles the first half once for each
 * instruction set; the half under `HWY_ONCE` is compiled once and picks a version at run time. A
 * blend chooses its mode once a row, adjusts the source by alpha and tint, and then blends the
 * colours and alpha through the same formula. The loops run over the target's length, so the
 * source and the mask must be at least as long.
 */
#include "platform/graphics/kernels/BlendRows.h"

// Highway includes this path again for each instruction set, so it must name this very file and
// change when the file moves.
#define HWY_TARGET_INCLUDE "platform/graphics/kernels/BlendRows.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

/// One premultiplied channel of `top` laid over `base`. Where only one of the two covers, it shows as it is.
template <BlendMode MODE>
HWY_INLINE Floats blendChannel(Floats top, Floats topAlpha, Floats base, Floats baseAlpha) {
    // Both colours already carry their own alpha, so each needs only the share that the other
    // leaves clear: a top of 200 over a base of alpha 51 keeps 200 x 204 / 255 = 160.
    const Floats topAlone = top * fractionOf(splat(FULL) - baseAlpha);
    const Floats baseAlone = base * fractionOf(splat(FULL) - topAlpha);
    const Floats product = fractionOf(top * base);
    switch (MODE) {
    case BlendMode::Normal:
        return top + baseAlone;
    case BlendMode::Multiply:
        return topAlone + baseAlone + product;
    case BlendMode::Overlay: {
        const Floats inverse = (topAlpha - top) * (baseAlpha - base);
        const Floats light = fractionOf(topAlpha * baseAlpha - inverse - inverse);
        // Doubling the base tests whether its unpremultiplied colour is at most half, without a
        // division.
        return topAlone + baseAlone + hn::IfThenElse(base + base <= baseAlpha, product + product, light);
    }
    case BlendMode::Add:
        // The cap at the base's alpha keeps the sum from exceeding the resulting alpha.
        return topAlone + hn::Min(hn::MulAdd(top, fractionOf(baseAlpha), base), baseAlpha);
    case BlendMode::Subtract:
        return topAlone + hn::Max(hn::NegMulAdd(top, fractionOf(baseAlpha), base), splat(0));
    case BlendMode::Screen:
        return top + base - product;
    case BlendMode::Erase:
        break;
    }
    // Erase ends here: the source's colours do not count, and its alpha takes away from the base.
    return baseAlone;
}

/// The source after the alpha multiplier and the tint.
HWY_INLINE Colors adjusted(const Colors& source, const BlendParameters& parameters) {
    Floats factor = splat(parameters.alpha);
    // Above 1 the factor is capped for each pixel, so that alpha stops at `FULL` and the colours
    // keep their proportion to it. With a multiplier of 2, an alpha of 200 is scaled by 1.275 to
    // 255. The inner maximum avoids a division by 0 for clear pixels.
    if (parameters.alpha > 1)
        factor = hn::Min(factor, splat(FULL) / hn::Max(source.alpha, splat(1)));
    const Floats alpha = source.alpha * factor;
    if (!parameters.tint)
        return {source.red * factor, source.green * factor, source.blue * factor, alpha};
    // A tint replaces the source's colours altogether; of the source, only the scaled alpha
    // remains.
    const Colors tint = unpack(hn::Set(WORDS, *parameters.tint));
    return premultiplied({tint.red, tint.green, tint.blue, alpha});
}

/// `parameters` is a copy, which cannot alias the target.
template <BlendMode MODE>
void blendRowAs(Row target, ConstRow source, const BlendParameters parameters) {
    // Apart from Erase, the mode changes colours but not coverage, so alpha is blended as Normal:
    // 51 over 102 gives 51 + 102 x 0.8 = 132.6.
    constexpr BlendMode ALPHA_MODE = MODE == BlendMode::Erase ? MODE : BlendMode::Normal;
    const Words forced = forcedAlpha(parameters.isTargetOpaque);
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const std::size_t left = target.size() - x;
        const Words pixels = load(WORDS, &source[x], left);
        // A clear source changes nothing in any mode, so the target need not even be read.
        if (hn::AllTrue(WORDS, pixels == hn::Zero(WORDS)))
            continue;
        const Colors top = adjusted(unpack(pixels), parameters);
        const Colors base = unpack(load(WORDS, &target[x], left));
        const Colors out{blendChannel<MODE>(top.red, top.alpha, base.red, base.alpha),
                         blendChannel<MODE>(top.green, top.alpha, base.green, base.alpha),
                         blendChannel<MODE>(top.blue, top.alpha, base.blue, base.alpha),
                         blendChannel<ALPHA_MODE>(top.alpha, top.alpha, base.alpha, base.alpha)};
        store(pack(bounded(out)) | forced, WORDS, &target[x], left);
    }
}

void blendRow(Row target, ConstRow source, const BlendParameters& parameters) {
    using enum BlendMode;
    switch (parameters.mode) {
    case Normal:
        return blendRowAs<Normal>(target, source, parameters);
    case Multiply:
        return blendRowAs<Multiply>(target, source, parameters);
    case Overlay:
        return blendRowAs<Overlay>(target, source, parameters);
    case Add:
        return blendRowAs<Add>(target, source, parameters);
    case Subtract:
        return blendRowAs<Subtract>(target, source, parameters);
    case Screen:
        return blendRowAs<Screen>(target, source, parameters);
    case Erase:
        return blendRowAs<Erase>(target, source, parameters);
    }
}

void mixRow(Row target, ConstRow source, ConstRow mask, bool isTargetOpaque) {
    const Words forced = forcedAlpha(isTargetOpaque);
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const std::size_t left = target.size() - x;
        // The mask's colours are ignored. An alpha of 51 is a share of 0.2, which takes a target
        // of 100 and a source of 200 to 120.
        const Floats share = fractionOf(channelOf<ALPHA_SHIFT>(load(WORDS, &mask[x], left)));
        const Colors out =
            mix(unpack(load(WORDS, &target[x], left)), unpack(load(WORDS, &source[x], left)), share);
        store(pack(bounded(out)) | forced, WORDS, &target[x], left);
    }
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {

HWY_EXPORT(blendRow);
HWY_EXPORT(mixRow);

void blendRow(Row target, ConstRow source, const BlendParameters& parameters) {
    HWY_DYNAMIC_DISPATCH(blendRow)(target, source, parameters);
}

void mixRow(Row target, ConstRow source, ConstRow mask, bool isTargetOpaque) {
    HWY_DYNAMIC_DISPATCH(mixRow)(target, source, mask, isTargetOpaque);
}

}
#endif
