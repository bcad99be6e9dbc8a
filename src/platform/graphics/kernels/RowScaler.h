#pragma once

#include "platform/graphics/kernels/AxisFilter.h"
#include "platform/graphics/kernels/Rows.h"

#include <vector>

namespace brimlux::inline platform::kernels {

/// The two passes of scaling, for callers that take the source's rows in an order of their own. First the
/// rows that make one row of the target are mixed down, in levels of four floats a pixel: this adds
/// `weight` x the levels of `source` to `levels`, or replaces them.
void weighRow(std::span<float> levels, ConstRow source, float weight, bool adds);
/// Then the levels are filtered across into the target: `levels` start at `across.sourceStart()`.
void filterRow(Row target, std::span<const float> levels, const AxisFilter& across);

/// Makes the rows of a scaled picture one at a time. Each thread needs its own.
class RowScaler {
public:
    /// The filters must outlive the scaler.
    RowScaler(Rows<const std::uint32_t> source, const AxisFilter& across, const AxisFilter& down);

    /// `y` counts from the first pixel of the filter `down`.
    void scale(Row target, int y);

private:
    Rows<const std::uint32_t> source_;
    const AxisFilter& across_;
    const AxisFilter& down_;
    /// The source's rows mixed for one row of the target, four levels a pixel.
    std::vector<float> levels_;
};

}
