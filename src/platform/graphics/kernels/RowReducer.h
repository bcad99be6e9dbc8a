#pragma once

#include "platform/graphics/kernels/AxisFilter.h"
#include "platform/graphics/kernels/Rows.h"

#include <vector>

namespace brimlux::inline platform::kernels {

/// Shrinks a picture by area while its rows arrive from top to bottom, so that a decoder never holds the
/// whole source: only the sums of the few target rows that are not yet complete. The pixels are those that
/// `RowScaler` makes from the whole source, within rounding.
class RowReducer {
public:
    /// `target` is no larger than `sourceWidth` x `sourceHeight` on either side, and must outlive the
    /// reducer.
    RowReducer(int sourceWidth, int sourceHeight, Rows<std::uint32_t> target);

    /// The next row of the source, of premultiplied pixels. A target row is written once its last source row
    /// has come; after the last of the source, all of them are.
    void add(ConstRow row);

private:
    AxisFilter across_;
    AxisFilter down_;
    Rows<std::uint32_t> target_;
    /// The latest source row, already reduced across: four levels a pixel of the target.
    std::vector<float> levels_;
    /// The weighted sums of the unfinished target rows; row y uses the sum y modulo their count.
    std::vector<std::vector<float>> sums_;
    int sourceY_ = 0;
    /// The first target row that is not written yet.
    int targetY_ = 0;
};

}
