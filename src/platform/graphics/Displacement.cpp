/*
 * Shifts the pixels of a picture by amounts read from the red and green of a map, row by row in
 * bands; source pixels come from a clone, since a row may read from any other.
 */
#include "platform/graphics/Displacement.h"

#include "platform/graphics/Compositing.h"
#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/FilterRows.h"

#include <algorithm>

namespace brimlux::inline platform {

void displace(Bitmap& target, const Bitmap& source, const Bitmap& map, double scale) {
    constexpr Rgb NEUTRAL = 0x808080;
    const auto input = source.clone();
    auto field = map.clone();
    // A map that falls short is laid on a grey field of the source's size, so every row below
    // finds an offset for each pixel; 0x80 is level 128, which displaces by nothing.
    if (!map.rect().contains(source.rect())) {
        field = Bitmap::create(source.size(), Alpha::Opaque, NEUTRAL);
        copyPixels(*field, map);
    }

    // With a scale of 64 a level is worth 0.25 pixels, so a red of 228 fetches the colour from 25
    // pixels to the right.
    const kernels::DisplacementParameters parameters{.source = {input->pixels(), input->width()},
                                                     .pixelsPerLevel = static_cast<float>(scale / 256),
                                                     .isTargetOpaque = target.isOpaque()};
    const kernels::Rows offsets(field->pixels(), field->width());
    const kernels::Rows to(target.overwritePixels(input->size()), input->width());
    kernels::forEachBand(to.height(), to.width(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            kernels::displaceRow(to[y], offsets[y], y, parameters);
    });
}

}
