/*
 * Makes a row of a picture through a colour matrix, a 3 x 3 convolution or a displacement map. The
 * first two work on unpremultiplied colour where alpha matters, and each has a second version for
 * opaque pictures that skips this work; the choice is made once a row. Displacement blends
 * premultiplied pixels gathered from anywhere in its source. The target's length drives every
 * loop, and `forced` is combined with each pixel just before it is stored.
 */
#include "platform/graphics/kernels/FilterRows.h"

#define HWY_TARGET_INCLUDE "platform/graphics/kernels/FilterRows.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

/// One output channel; `row` is its five coefficients.
template <bool IS_OPAQUE>
HWY_INLINE Floats matrixChannel(const Colors& in, const float* row) {
    // The fifth coefficient is an offset in levels: 0.5 for red and an offset of 10 take a red of
    // 100 to 60. For an opaque source the alpha term is the same for all pixels and joins the
    // offset.
    Floats sum =
        IS_OPAQUE ? splat(row[3] * FULL + row[4]) : hn::MulAdd(in.alpha, splat(row[3]), splat(row[4]));
    sum = hn::MulAdd(in.red, splat(row[0]), sum);
    sum = hn::MulAdd(in.green, splat(row[1]), sum);
    return clampLevels(hn::MulAdd(in.blue, splat(row[2]), sum));
}

template <bool IS_OPAQUE>
void colorMatrixRowAs(Row target, ConstRow source, const ColorMatrixParameters& parameters) {
    // A local copy cannot alias the target, so it stays in registers.
    const auto matrix = parameters.coefficients;
    const Words forced = forcedAlpha(parameters.isTargetOpaque);
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const std::size_t left = target.size() - x;
        const Colors stored = unpack(load(WORDS, &source[x], left));
        // The offset and the mixing of channels must act on the true colour; on premultiplied
        // levels their effect would vary with alpha.
        const Colors in = IS_OPAQUE ? stored : unpremultiplied(stored);
        const Colors out{matrixChannel<IS_OPAQUE>(in, &matrix[0]), matrixChannel<IS_OPAQUE>(in, &matrix[5]),
                         matrixChannel<IS_OPAQUE>(in, &matrix[10]),
                         IS_OPAQUE ? splat(FULL) : matrixChannel<IS_OPAQUE>(in, &matrix[15])};
        // Each vector is read before it is written, which is what allows the target to be the
        // source. Premultiplying after the clamp keeps colours within the new alpha.
        store(pack(IS_OPAQUE ? out : premultiplied(out)) | forced, WORDS, &target[x], left);
    }
}

// With `staysOpaque` the source's alpha and the last five coefficients are ignored, so it may be
// set only when the matrix really keeps alpha full.
void colorMatrixRow(Row target, ConstRow source, const ColorMatrixParameters& parameters) {
    (parameters.staysOpaque ? colorMatrixRowAs<true> : colorMatrixRowAs<false>)(target, source, parameters);
}

template <bool IS_OPAQUE>
void convolveRowAs(Row target, const std::array<ConstRow, 3>& source,
                   const ConvolutionParameters& parameters) {
    const Floats bias = splat(parameters.bias);
    const Words forced = forcedAlpha(parameters.isTargetOpaque);
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const std::size_t left = target.size() - x;
        // The weights are used as they are, without dividing by their sum, and the bias is in
        // levels. The `FULL` alpha lasts only in the opaque version.
        Colors sum{bias, bias, bias, splat(FULL)};
        // Gathers the weight that falls on the clear part of the neighbours: a weight of 0.5 on a
        // neighbour of alpha 51 adds 0.5 x 0.8 = 0.4.
        Floats clearWeight = splat(0);
        for (std::size_t y = 0; y < 3; ++y) {
            HWY_UNROLL(3)
            for (std::size_t dx = 0; dx < 3; ++dx) {
                const Floats weight = splat(parameters.weights[3 * y + dx]);
                // The source rows start one pixel further left, so `dx` 1 is the pixel's own
                // column, and the last load reaches just to the extra pixel on the right. The
                // target must not be one of these rows, as later pixels still need the old
                // neighbours.
                const Colors neighbour = unpack(load(WORDS, &source[y][x + dx], left));
                sum.red = hn::MulAdd(neighbour.red, weight, sum.red);
                sum.green = hn::MulAdd(neighbour.green, weight, sum.green);
                sum.blue = hn::MulAdd(neighbour.blue, weight, sum.blue);
                clearWeight = hn::MulAdd(fractionOf(splat(FULL) - neighbour.alpha), weight, clearWeight);
            }
        }
        if constexpr (!IS_OPAQUE) {
            // The pixel's own colour fills in for what is clear around it, so that clear
            // neighbours do not darken an edge. Its alpha passes through unchanged.
            const Colors own = unpremultiplied(unpack(load(WORDS, &source[1][x + 1], left)));
            sum = {hn::MulAdd(own.red, clearWeight, sum.red), hn::MulAdd(own.green, clearWeight, sum.green),
                   hn::MulAdd(own.blue, clearWeight, sum.blue), own.alpha};
        }
        const Colors out{clampLevels(sum.red), clampLevels(sum.green), clampLevels(sum.blue), sum.alpha};
        store(pack(IS_OPAQUE ? out : premultiplied(out)) | forced, WORDS, &target[x], left);
    }
}

void convolveRow(Row target, const std::array<ConstRow, 3>& source, const ConvolutionParameters& parameters) {
    (parameters.isSourceOpaque ? convolveRowAs<true> : convolveRowAs<false>)(target, source, parameters);
}

/// The colours of `picture` at whole coordinates inside it.
HWY_INLINE Colors gather(const Rows<const std::uint32_t>& picture, Floats x, Floats y) {
    // The index counts from the first row, so the rows must follow each other without gaps.
    // Nothing checks the range: the caller has to keep coordinates inside.
    const auto index = hn::ConvertTo(INTS, y) * hn::Set(INTS, picture.width()) + hn::ConvertTo(INTS, x);
    return unpack(hn::GatherIndex(WORDS, picture[0].data(), index));
}

void displaceRow(Row target, ConstRow map, int y, const DisplacementParameters& parameters) {
    const auto& source = parameters.source;
    // A level of 128 means no displacement. Red moves x and green moves y: at 0.5 pixels a level,
    // a red of 148 fetches from 10 pixels further right.
    const Floats neutral = splat(128);
    const Floats step = splat(parameters.pixelsPerLevel);
    const Floats lastX = splat(static_cast<float>(source.width() - 1));
    const Floats lastY = splat(static_cast<float>(source.height() - 1));
    const Floats ownY = splat(static_cast<float>(y));
    const Words forced = forcedAlpha(parameters.isTargetOpaque);
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const std::size_t left = target.size() - x;
        const Colors offsets = unpack(load(WORDS, &map[x], left));
        // Lanes past the end of the row gather too, so they must have valid coordinates: in a row
        // of 10 with 8 lanes, the second round would start from x 8 to 15, and the cap makes the
        // last six 9.
        const Floats ownX = hn::Min(hn::Iota(FLOATS, static_cast<float>(x)), lastX);
        const Floats wantedX = hn::MulAdd(offsets.red - neutral, step, ownX);
        const Floats wantedY = hn::MulAdd(offsets.green - neutral, step, ownY);
        const auto isInside = hn::And(hn::And(wantedX >= splat(0), wantedX <= lastX),
                                      hn::And(wantedY >= splat(0), wantedY <= lastY));
        // If either coordinate falls outside, both go back to the pixel's own place, rather than
        // to the nearest edge. That needs `y` itself to be a row of the source.
        const Floats fromX = hn::IfThenElse(isInside, wantedX, ownX);
        const Floats fromY = hn::IfThenElse(isInside, wantedY, ownY);

        const Floats x0 = hn::Floor(fromX);
        const Floats y0 = hn::Floor(fromY);
        // Rounding up, instead of adding 1, stays on the same pixel for whole coordinates, so the
        // last column and row never read beyond the picture. An x of 9.25 mixes columns 9 and 10
        // with a share of 0.25.
        const Floats x1 = hn::Ceil(fromX);
        const Floats y1 = hn::Ceil(fromY);
        const Colors upper = mix(gather(source, x0, y0), gather(source, x1, y0), fromX - x0);
        const Colors lower = mix(gather(source, x0, y1), gather(source, x1, y1), fromX - x0);
        store(pack(bounded(mix(upper, lower, fromY - y0))) | forced, WORDS, &target[x], left);
    }
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {

// Only the functions that choose a version are exported; the templates behind them are reached
// within the same instruction set.
HWY_EXPORT(colorMatrixRow);
HWY_EXPORT(convolveRow);
HWY_EXPORT(displaceRow);

void colorMatrixRow(Row target, ConstRow source, const ColorMatrixParameters& parameters) {
    HWY_DYNAMIC_DISPATCH(colorMatrixRow)(target, source, parameters);
}

void convolveRow(Row target, const std::array<ConstRow, 3>& source, const ConvolutionParameters& parameters) {
    HWY_DYNAMIC_DISPATCH(convolveRow)(target, source, parameters);
}

void displaceRow(Row target, ConstRow map, int y, const DisplacementParameters& parameters) {
    HWY_DYNAMIC_DISPATCH(displaceRow)(target, map, y, parameters);
}

}
#endif
