/*
 * Converts rows between premultiplied pixels and separate channel planes or big-endian ARGB bytes,
 * and computes the residuals of PNG's Paeth filter. The conversions unpack to floats, change the
 * premultiplication and pack again, so splitting and merging mirror each other, as do the two ARGB
 * functions. The Paeth filter works on plain bytes, whatever channel they belong to.
 */
#include "platform/graphics/kernels/ChannelRows.h"

#include <bit>

#define HWY_TARGET_INCLUDE "platform/graphics/kernels/ChannelRows.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

// An empty plane is one that the caller does not want. Any other must be at least as long as the
// row, because `plane.size() - x` is unsigned and would wrap.
HWY_INLINE void storePlane(Floats levels, std::span<std::uint8_t> plane, std::size_t x) {
    if (!plane.empty())
        store(hn::DemoteTo(BYTES, hn::NearestInt(levels)), BYTES, &plane[x], plane.size() - x);
}

// A missing plane stands for one constant level, which lets `mergeRow` make opaque pixels when it
// gets no alpha.
HWY_INLINE Floats loadPlane(std::span<const std::uint8_t> plane, std::size_t x, float ifEmpty) {
    return plane.empty() ? splat(ifEmpty) : loadLevels(&plane[x], plane.size() - x);
}

void splitRow(ConstRow source, const ChannelPlanes<std::uint8_t>& planes) {
    for (std::size_t x = 0; x < source.size(); x += LANES) {
        const Colors colors = unpremultiplied(unpack(load(WORDS, &source[x], source.size() - x)));
        storePlane(colors.red, planes.red, x);
        storePlane(colors.green, planes.green, x);
        storePlane(colors.blue, planes.blue, x);
        storePlane(colors.alpha, planes.alpha, x);
    }
}

void mergeRow(Row target, const ChannelPlanes<const std::uint8_t>& planes) {
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const Colors colors{loadPlane(planes.red, x, 0), loadPlane(planes.green, x, 0),
                            loadPlane(planes.blue, x, 0), loadPlane(planes.alpha, x, FULL)};
        // Premultiplying loses precision at low alpha: 100 at alpha 10 becomes 3.92, and whether 3
        // or 4 is stored, splitting again gives about 77 or 102.
        store(pack(premultiplied(colors)), WORDS, &target[x], target.size() - x);
    }
}

/// Converts between this processor's byte order and big-endian.
HWY_INLINE Words bigEndian(Words words) {
    if constexpr (std::endian::native == std::endian::big)
        return words;
    const Words evenBytes = hn::Set(WORDS, 0x00FF00FF);
    // The first term moves bytes 0 and 2, the second bytes 1 and 3: 0x11223344 gives 0x44002200
    // and 0x00330011, together 0x44332211.
    return hn::RotateRight<8>(words & evenBytes) | (hn::RotateRight<24>(words) & evenBytes);
}

void toArgbRow(std::span<char> bytes, ConstRow source) {
    // The source sets the length, so `bytes` must have room for four times as many bytes as it has
    // pixels.
    auto* words = reinterpret_cast<std::uint32_t*>(bytes.data());
    for (std::size_t x = 0; x < source.size(); x += LANES) {
        const std::size_t left = source.size() - x;
        store(bigEndian(pack(unpremultiplied(unpack(load(WORDS, &source[x], left))))), WORDS, words + x,
              left);
    }
}

bool fromArgbRow(Row target, std::span<const char> bytes) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(bytes.data());
    bool isOpaque = true;
    for (std::size_t x = 0; x < target.size(); x += LANES) {
        const std::size_t left = target.size() - x;
        const Colors colors = unpack(bigEndian(load(WORDS, words + x, left)));
        // Lanes past the end of the row must not decide the answer: with 10 pixels and 8 lanes,
        // the second round tests only 2.
        const auto isPresent = hn::FirstN(FLOATS, HWY_MIN(left, LANES));
        isOpaque = isOpaque && hn::AllFalse(FLOATS, hn::And(isPresent, colors.alpha < splat(FULL)));
        store(pack(premultiplied(colors)), WORDS, &target[x], left);
    }
    // An empty row counts as opaque. A clear pixel ends the testing but not the conversion, so the
    // target is complete either way.
    return isOpaque;
}

void paethRow(std::span<std::uint8_t> residuals, std::span<const std::uint8_t> current,
              std::span<const std::uint8_t> above) {
    // The extra pixel at the start gives the pixel size: 15 bytes against 12 residuals make it 3.
    // So `current[x]` is the byte to the west of `current[x + pixelSize]`.
    const std::size_t pixelSize = current.size() - residuals.size();
    for (std::size_t x = 0; x < residuals.size(); x += LANES) {
        const std::size_t left = residuals.size() - x;
        const Floats west = loadLevels(&current[x], left);
        const Floats north = loadLevels(&above[x + pixelSize], left);
        const Floats northWest = loadLevels(&above[x], left);

        // Predictions use the original bytes and never the residuals, so neighbouring bytes can be
        // done at once. With west 10, north 20 and north-west 12 the estimate is 18, the errors
        // are 8, 2 and 6, and north is chosen.
        const Floats estimate = west + north - northWest;
        const Floats westError = hn::Abs(estimate - west);
        const Floats northError = hn::Abs(estimate - north);
        const Floats northWestError = hn::Abs(estimate - northWest);
        // Ties go to west, then north, as PNG prescribes; a decoder that chose otherwise would
        // rebuild other bytes.
        const Floats prediction =
            hn::IfThenElse(westError <= hn::Min(northError, northWestError), west,
                           hn::IfThenElse(northError <= northWestError, north, northWest));
        const auto residual = hn::NearestInt(loadLevels(&current[x + pixelSize], left) - prediction);
        // Residuals wrap modulo 256, so -3 becomes 253. Without the mask, `DemoteTo` would
        // saturate it to 0.
        store(hn::DemoteTo(BYTES, residual & hn::Set(INTS, 0xFF)), BYTES, &residuals[x], left);
    }
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {

HWY_EXPORT(splitRow);
HWY_EXPORT(mergeRow);
HWY_EXPORT(toArgbRow);
HWY_EXPORT(fromArgbRow);
HWY_EXPORT(paethRow);

void splitRow(ConstRow source, const ChannelPlanes<std::uint8_t>& planes) {
    HWY_DYNAMIC_DISPATCH(splitRow)(source, planes);
}

void mergeRow(Row target, const ChannelPlanes<const std::uint8_t>& planes) {
    HWY_DYNAMIC_DISPATCH(mergeRow)(target, planes);
}

void toArgbRow(std::span<char> bytes, ConstRow source) {
    HWY_DYNAMIC_DISPATCH(toArgbRow)(bytes, source);
}

bool fromArgbRow(Row target, std::span<const char> bytes) {
    return HWY_DYNAMIC_DISPATCH(fromArgbRow)(target, bytes);
}

// PNG takes pixels outside the picture as 0, so the caller must put zeros in the extra pixel and,
// for the first row, in all of `above`.
void paethRow(std::span<std::uint8_t> residuals, std::span<const std::uint8_t> current,
              std::span<const std::uint8_t> above) {
    HWY_DYNAMIC_DISPATCH(paethRow)(residuals, current, above);
}

}
#endif
