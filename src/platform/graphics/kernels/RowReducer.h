#pragma once

#include "platform/graphics/kernels/AxisFilter.h"
#include "platform/graphics/kernels/Rows.h"

#include <array>
#include <memory>
#include <vector>

namespace brimlux::inline platform::kernels {

/// Shrinks a picture by area while its rows arrive from top to bottom, so that a decoder never holds the
/// whole source: only the sums of the few target rows that are not yet complete. The pixels are those that
/// `RowScaler` makes from the whole source, within rounding.
class RowReducer {
public:
    /// The rows that come. A decoder that reduces by whole factors as it reads has only part of a block
    /// left for the last column and row where the stored size is no multiple of its factor: those then
    /// stand for part of a pixel alone, and weigh that part.
    struct Source {
        int width = 0;
        int height = 0;
        /// Above 0, and at most 1.
        double lastColumnShare = 1;
        double lastRowShare = 1;
    };

    /// `target` is no larger than the source on either side, and must outlive the reducer.
    RowReducer(const Source& source, Rows<std::uint32_t> target);
    RowReducer(const RowReducer&) = delete;
    RowReducer& operator=(const RowReducer&) = delete;
    /// Waits for the rows in hand, as the workers use the buffers.
    ~RowReducer();

    /// Where to put the next row of the source: `sourceWidth` premultiplied pixels.
    [[nodiscard]] Row next();
    /// Takes the row that `next` gave. Rows are reduced some at a time, beside the decoder, while the next
    /// ones come; once the last row of the source has come, the whole target is written.
    void add();

private:
    class Reduction;
    /// Some rows of the source, and where the target stood before them.
    struct Batch {
        const std::uint32_t* rows;
        int count;
        int sourceY;
        int targetY;
    };

    /// Waits for the batch in hand, if any.
    void finish();
    /// Reduces a batch in the target's columns `begin` to `end`.
    void reduceColumns(const Batch& batch, int begin, int end);

    AxisFilter across_;
    AxisFilter down_;
    Rows<std::uint32_t> target_;
    int sourceWidth_;
    int sourceHeight_;
    /// The rows of a batch: fewer for a very wide source.
    int batchRows_;
    /// One buffer of rows fills while the other is reduced.
    std::array<std::vector<std::uint32_t>, 2> batches_;
    int filling_ = 0;
    int batched_ = 0;
    std::shared_ptr<Reduction> inFlight_;
    /// The weighted sums of the unfinished target rows, four levels a pixel; row y uses the sum y modulo
    /// their count.
    std::vector<std::vector<float>> sums_;
    /// The first source row in the batch that fills.
    int sourceY_ = 0;
    /// The first target row that is not written yet.
    int targetY_ = 0;
};

}
