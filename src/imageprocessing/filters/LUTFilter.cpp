/*
 * Runs planes through lookup tables, which are rebuilt for each image unless caching is on and
 * some exist.
 */
#include "imageprocessing/filters/LUTFilter.h"

#include <numeric>

namespace brimlux::imageprocessing {

void LUTFilter::apply(Image& image) {
    if (!cache_ || tables_.empty())
        tables_ = buildTables(image);
    for (int index = 0; index < image.numChannels() && index < std::ssize(tables_); ++index)
        applyLookup(image.channel(index), tables_[index]);
}

std::vector<LookupTable> Invert::buildTables(Image& image) {
    LookupTable negative;
    // Counting up from the back puts 255 at level 0 and 55 at level 200.
    std::iota(negative.rbegin(), negative.rend(), 0);
    return std::vector(image.numChannels(), negative);
}

}
