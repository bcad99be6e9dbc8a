/*
 * Each band of target rows gets a scaler of its own, which reads the shared source and the two
 * axis mappings worked out once beforehand. The size cap is plain arithmetic and touches no
 * pixels.
 */
#include "platform/graphics/Resample.h"

#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/RowScaler.h"

#include <algorithm>

namespace brimlux::inline platform {
Ref<Bitmap> resized(const Bitmap& source, QSize size) {
    if (size == source.size())
        return source.clone();
    auto target = Bitmap::allocate(size, source.alpha());
    const auto across = kernels::stretching(source.width(), target->width());
    const auto down = kernels::stretching(source.height(), target->height());
    const kernels::Rows to(target->editPixels(), target->width());
    // The larger picture sets the cost: shrinking 4000 by 3000 to 400 by 300 counts 40000 pixels
    // for a target row.
    const std::size_t workPerRow = std::max(source.pixels().size(), target->pixels().size()) / to.height();
    kernels::forEachBand(to.height(), workPerRow, [&](int begin, int end) {
        kernels::RowScaler scaler({source.pixels(), source.width()}, across, down);
        for (int y = begin; y < end; ++y)
            scaler.scale(to[y], y);
    });
    return target;
}

QSize cappedSize(QSize size, int maxLongSide) {
    const int longSide = std::max(size.width(), size.height());
    if (longSide <= maxLongSide)
        return size;
    // The product is formed in 64 bits before the division truncates: with a long side of 4000
    // capped at 1000, a side of 3000 gives 750, while one of 3 gives 0 and is raised to 1.
    const auto capped = [=](qint64 side) {
        return std::max(static_cast<int>(side * maxLongSide / longSide), 1);
    };
    return {capped(size.width()), capped(size.height())};
}

}
