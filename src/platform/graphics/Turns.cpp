/*
 * Turns and mirrors by copying each pixel unchanged to its new place. Turn counts are reduced to 0
 * to 3: odd ones go through a tiled, transposing copy, 0 is a plain clone, and 2 is a clone
 * mirrored both ways. Bands of target rows are filled from a source that is not written meanwhile.
 */
#include "platform/graphics/Turns.h"

#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/Rows.h"

#include <algorithm>

namespace brimlux::inline platform {
namespace {

/// A turn works on this many columns at a time, so that what it reads down columns is still cached for the
/// next row.
constexpr int TILE_WIDTH = 32;

Ref<Bitmap> turnedOnce(const Bitmap& source, bool isClockwise) {
    auto target = Bitmap::allocate(source.size().transposed(), source.alpha());
    const kernels::Rows from(source.pixels(), source.width());
    const kernels::Rows to(target->editPixels(), target->width());
    const int width = to.width();
    const int height = to.height();
    kernels::forEachBand(height, width, [&](int begin, int end) {
        for (int left = 0; left < width; left += TILE_WIDTH) {
            const int right = std::min(left + TILE_WIDTH, width);
            for (int y = begin; y < end; ++y) {
                // The target's width is the source's height. Turning 3 by 2 clockwise gives 2 by
                // 3, whose top left pixel is `from[1][0]`, the source's bottom left.
                for (int x = left; x < right; ++x)
                    to[y][x] = isClockwise ? from[width - 1 - x][y] : from[x][height - 1 - y];
            }
        }
    });
    return target;
}

}

Ref<Bitmap> turned(const Bitmap& source, int quarterTurns) {
    // A remainder keeps its sign in C++, so 4 is added: -1 becomes 3, one quarter anticlockwise,
    // and -4 becomes 0.
    const int turns = (quarterTurns % 4 + 4) % 4;
    if (turns % 2 == 1)
        return turnedOnce(source, turns == 1);
    auto target = source.clone();
    if (turns == 2)
        mirror(*target, Qt::Horizontal | Qt::Vertical);
    return target;
}

void mirror(Bitmap& bitmap, Qt::Orientations directions) {
    if (!directions)
        return;
    // Read from a copy, as swapping top and bottom in place would read rows that are already
    // overwritten.
    const auto input = bitmap.clone();
    const kernels::Rows from(input->pixels(), input->width());
    const kernels::Rows to(bitmap.overwritePixels(input->size()), input->width());
    kernels::forEachBand(to.height(), to.width(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const auto row = from[directions.testFlag(Qt::Vertical) ? to.height() - 1 - y : y];
            if (directions.testFlag(Qt::Horizontal))
                std::ranges::reverse_copy(row, to[y].begin());
            else
                std::ranges::copy(row, to[y].begin());
        }
    });
}

}
