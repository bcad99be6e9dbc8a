/*
 * Blurs bitmaps with repeated box passes, and builds glows out of that. Rows are transposed into
 * strips and columns copied as they lie, so one kernel can blur along a strip's length in either
 * direction. `blur` does the rows first and then the columns on their result; `addGlow` blurs the
 * picture's outline, tints it and slips it beneath the picture.
 */
#include "platform/graphics/Blur.h"

#include "platform/graphics/Compositing.h"
#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/BlurStrip.h"

#include <algorithm>

namespace brimlux::inline platform {
namespace {

using kernels::BlurStrip;
using Source = kernels::Rows<const std::uint32_t>;
using Target = kernels::Rows<std::uint32_t>;

/// Rows are turned into a strip this many pixels at a time, so that both sides stay in the cache.
constexpr int TILE_WIDTH = 64;

/// Calls `work(strip, firstLine, lineCount)` for each strip of `lineCount` lines.
void forEachStrip(int lineCount, const BlurStrip::Parameters& parameters, const auto& work) {
    // Rounded up, so a last strip may be partly filled: if a strip held 8 lines, 20 lines would
    // make 3 strips, the last with 4.
    const int stripCount = (lineCount + BlurStrip::LINES - 1) / BlurStrip::LINES;
    kernels::forEachBand(stripCount, std::size_t{BlurStrip::LINES} * parameters.length,
                         [&](int begin, int end) {
                             // One strip per band, reused within it, so bands share no working
                             // memory.
                             BlurStrip strip(parameters);
                             for (int first = begin * BlurStrip::LINES; first < end * BlurStrip::LINES;
                                  first += BlurStrip::LINES)
                                 work(strip, first, std::min(BlurStrip::LINES, lineCount - first));
                         });
}

/// Calls `pair(pixel, twin)` for each pixel of `count` rows from `top` on, and its place in the strip.
void pairRows(const auto& rows, int top, int count, BlurStrip& strip, const auto& pair) {
    for (int left = 0; left < rows.width(); left += TILE_WIDTH) {
        const int right = std::min(left + TILE_WIDTH, rows.width());
        for (int line = 0; line < count; ++line) {
            const auto row = rows[top + line];
            // Row and column swap here: pixel `x` of a row lands in row `x` of the strip.
            for (int x = left; x < right; ++x)
                pair(row[x], strip[x][line]);
        }
    }
}

void blurRows(Target to, Source from, const BlurStrip::Parameters& parameters) {
    forEachStrip(to.height(), parameters, [&](BlurStrip& strip, int top, int count) {
        // A strip is loaded in full before anything is written back, and strips cover separate
        // rows, so `from` and `to` may be the same memory.
        pairRows(from, top, count, strip, [](std::uint32_t pixel, std::uint32_t& twin) { twin = pixel; });
        strip.blur();
        pairRows(to, top, count, strip, [](std::uint32_t& pixel, std::uint32_t twin) { pixel = twin; });
    });
}

void blurColumns(Target to, Source from, const BlurStrip::Parameters& parameters) {
    forEachStrip(to.width(), parameters, [&](BlurStrip& strip, int left, int count) {
        for (int y = 0; y < parameters.length; ++y)
            std::ranges::copy(from[y].subspan(left, count), strip[y].begin());
        strip.blur();
        for (int y = 0; y < parameters.length; ++y)
            std::ranges::copy(strip[y].first(count), to[y].begin() + left);
    });
}

}

void blur(Bitmap& target, const Bitmap& source, const Blur& box) {
    const QSize size = source.size();
    const bool isOpaque = source.isOpaque();
    // Must come before `overwritePixels`. If both are one bitmap with pixels of its own, the blur
    // runs in place; if a clone shares them, the target gets new memory while the clone keeps the
    // old pixels alive for reading.
    auto from = source.pixels();
    const auto to = target.overwritePixels(size);

    if (box.x > 1) {
        blurRows({to, size.width()}, {from, size.width()}, {size.width(), box.x, box.passes, isOpaque});
        from = to;
    }
    if (box.y > 1)
        blurColumns({to, size.width()}, {from, size.width()}, {size.height(), box.y, box.passes, isOpaque});
    else if (from.data() != to.data())
        std::ranges::copy(from, to.begin());

    // A blurred transparent source has alphas below 255, which an opaque bitmap may not hold.
    if (target.isOpaque() && !isOpaque)
        std::ranges::transform(to, to.begin(), opaque);
}

void addGlow(Bitmap& bitmap, const Glow& glow) {
    if (bitmap.isOpaque())
        return;
    const auto outline = bitmap.clone();
    // The clone only lends its size and kind of alpha: its pixels are shared, so `blur` writes to
    // new memory and `bitmap` stays intact.
    blur(*outline, bitmap, glow.spread);
    const auto halo = Bitmap::create(bitmap.size());
    draw(*halo, *outline, {.tint = glow.color, .alpha = glow.strength});

    const auto picture = bitmap.clone();
    bitmap.fill(TRANSPARENT);
    // Alpha is applied apart from strength, after the cap at opaque. Coverage 0.5 with strength 3
    // is capped at 1, and alpha 0.4 makes it 0.4; a single factor of 1.2 would give 0.6.
    draw(bitmap, *halo, {.alpha = glow.alpha});
    draw(bitmap, *picture);
}

}
