#pragma once

#include "platform/graphics/kernels/AxisFilter.h"
#include "platform/graphics/kernels/Rows.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace brimlux::inline platform::kernels {

/// Shrinks a picture by area while its rows arrive from top to bottom, so that a decoder never holds the
/// whole source: only the sums of the few target rows that are not yet complete. The pixels are those that
/// `RowScaler` makes from the whole source.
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
    /// Waits for the worker, if it has started.
    ~RowReducer();

    /// Where to put the next row of the source: `sourceWidth` premultiplied pixels.
    [[nodiscard]] Row next();
    /// Takes the row that `next` gave. Rows are reduced some at a time by a worker, while the decoder
    /// goes on into another buffer; once the last row of the source has come, the whole target is written.
    void add();

private:
    /// Whether the pool's worker has taken its task, and whether it is done with the reducer. Shared with
    /// the task, which may run after the reducer has gone if the pool had no worker free before.
    struct Worker {
        std::atomic<bool> isTaken = false;
        std::atomic<bool> isDone = false;
    };

    /// Batches of source rows fill their buffers in turn, so that a worker that falls a little behind
    /// does not hold up the decoder.
    static constexpr std::size_t BUFFERS = 4;

    /// Reduces every batch that is full and not yet reduced, in order. A caller that `waits` has always done
    /// so on return; another returns false at once if someone else holds the work, and leaves it to them.
    bool catchUp(bool waits);
    /// The worker's task: reduces the batches as they fill, sleeping while fewer than two wait, until the
    /// last or until the reducer goes.
    void work();
    void reduce(ConstRow row);

    AxisFilter across_;
    AxisFilter down_;
    Rows<std::uint32_t> target_;
    int sourceWidth_;
    int sourceHeight_;
    /// The rows of a batch: fewer for a very wide source.
    int batchRows_;
    int batchCount_;
    std::array<std::vector<std::uint32_t>, BUFFERS> buffers_;
    /// The rows in the batch that fills.
    int batched_ = 0;
    /// Written by the decoder alone, and read by whoever reduces. `STOPPED` once the reducer goes.
    std::atomic<int> fullBatches_ = 0;
    static constexpr int STOPPED = -1;
    /// Batch after batch, by whoever holds `reducing_`.
    std::mutex reducing_;
    std::atomic<int> reducedBatches_ = 0;
    /// The source's rows mixed down for each unfinished target row, four levels a pixel; row y uses the sum
    /// y modulo their count.
    std::vector<std::vector<float>> sums_;
    /// The next source row to reduce, and the first target row that it may still change.
    int sourceY_ = 0;
    int targetY_ = 0;
    /// Absent until the first batch is full, and where the pool has no worker.
    std::shared_ptr<Worker> worker_;
};

}
