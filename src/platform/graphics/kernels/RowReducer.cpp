#include "platform/graphics/kernels/RowReducer.h"

#include "platform/graphics/kernels/RowScaler.h"
#include "platform/graphics/kernels/WorkerPool.h"

#include <algorithm>

namespace brimlux::inline platform::kernels {
namespace {

constexpr std::size_t CHANNELS = 4;

/// Enough rows at a time to outweigh waking a worker, and few enough to hold `BUFFERS` times: at most so
/// many, and at most so many bytes unless a single row is larger.
constexpr int BATCH_ROWS = 16;
constexpr std::size_t BATCH_BYTES = std::size_t{1} << 20;
/// The worker sleeps until so many batches wait for it, half the ring: each wake then brings it enough
/// work to outweigh the wake, which is slow where threads run on virtual cores, and the decoder still has
/// the other half to fill while the worker wakes.
constexpr int WAKE_BATCHES = 2;

/// The most target rows whose taps overlap one source row.
std::size_t mostOpenRows(const AxisFilter& down) {
    const auto firstTaps = down.firstTaps();
    std::size_t most = 1;
    for (std::size_t y = 0, end = 0; y < firstTaps.size(); ++y) {
        end = std::max(end, y);
        while (end < firstTaps.size() && firstTaps[end] < firstTaps[y] + down.tapCount())
            ++end;
        most = std::max(most, end - y);
    }
    return most;
}

}

RowReducer::RowReducer(const Source& source, Rows<std::uint32_t> target)
    : across_(stretching(source.width, target.width(), source.lastColumnShare)),
      down_(stretching(source.height, target.height(), source.lastRowShare)), target_(target),
      sourceWidth_(source.width), sourceHeight_(source.height),
      batchRows_(static_cast<int>(std::clamp<std::size_t>(
          BATCH_BYTES / (sizeof(std::uint32_t) * static_cast<std::size_t>(source.width)), 1,
          std::min(BATCH_ROWS, source.height)))),
      batchCount_((sourceHeight_ + batchRows_ - 1) / batchRows_),
      sums_(mostOpenRows(down_), std::vector<float>(CHANNELS * static_cast<std::size_t>(source.width))) {
    for (auto& buffer : buffers_)
        buffer.resize(static_cast<std::size_t>(sourceWidth_) * batchRows_);
}

RowReducer::~RowReducer() {
    fullBatches_.store(STOPPED, std::memory_order_release);
    fullBatches_.notify_one();
    if (!worker_ || !worker_->isTaken.exchange(true))
        return;
    for (bool isDone = worker_->isDone.load(); !isDone; isDone = worker_->isDone.load())
        worker_->isDone.wait(false);
}

Row RowReducer::next() {
    const int batch = fullBatches_.load(std::memory_order_relaxed);
    return Rows(std::span(buffers_[batch % BUFFERS]), sourceWidth_)[batched_];
}

void RowReducer::add() {
    ++batched_;
    const int batch = fullBatches_.load(std::memory_order_relaxed);
    const bool isLast = batch * batchRows_ + batched_ == sourceHeight_;
    if (batched_ < batchRows_ && !isLast)
        return;

    batched_ = 0;
    fullBatches_.store(batch + 1, std::memory_order_release);
    // A worker that sleeps waits for this many; one that is awake takes the batch without a wake.
    if (batch + 1 - reducedBatches_.load(std::memory_order_acquire) >= WAKE_BATCHES)
        fullBatches_.notify_one();
    if (isLast) {
        catchUp(true);
        return;
    }
    WorkerPool& pool = WorkerPool::shared();
    if (batch == 0 && pool.workerCount() > 0) {
        worker_ = std::make_shared<Worker>();
        pool.post(
            [this, worker = worker_] {
                if (worker->isTaken.exchange(true))
                    return;
                work();
                // The reducer may go as soon as this is seen, so only the shared state is touched after.
                worker->isDone.store(true);
                worker->isDone.notify_one();
            },
            1);
    }
    // The next buffer is free once the batch that last filled it is reduced, by a worker or else here.
    if (reducedBatches_.load(std::memory_order_acquire) + static_cast<int>(BUFFERS) <= batch + 1)
        catchUp(true);
}

bool RowReducer::catchUp(bool waits) {
    do {
        std::unique_lock lock(reducing_, std::defer_lock);
        if (waits)
            lock.lock();
        else if (!lock.try_lock())
            return false;
        for (int batch = reducedBatches_.load(std::memory_order_relaxed);
             batch < fullBatches_.load(std::memory_order_acquire); ++batch) {
            const int count = std::min(batchRows_, sourceHeight_ - sourceY_);
            const Rows rows(std::span(buffers_[batch % BUFFERS]), sourceWidth_);
            for (int row = 0; row < count; ++row)
                reduce(rows[row]);
            reducedBatches_.store(batch + 1, std::memory_order_release);
        }
        // A batch that filled while the lock was held may have found it taken.
    } while (reducedBatches_.load(std::memory_order_relaxed) < fullBatches_.load(std::memory_order_acquire));
    return true;
}

void RowReducer::work() {
    for (;;) {
        const int reduced = reducedBatches_.load(std::memory_order_acquire);
        const int full = fullBatches_.load(std::memory_order_acquire);
        if (full == STOPPED || reduced == batchCount_)
            return;
        // The decoder holds the lock only to reduce every full batch itself, so a worker that finds it
        // taken has nothing to do until more batches come.
        if (full - reduced < WAKE_BATCHES || !catchUp(false))
            fullBatches_.wait(full, std::memory_order_acquire);
    }
}

void RowReducer::reduce(ConstRow row) {
    const auto firstTaps = down_.firstTaps();
    const int downTaps = down_.tapCount();
    for (int y = targetY_; y < target_.height() && firstTaps[y] <= sourceY_; ++y) {
        const int tap = sourceY_ - firstTaps[y];
        const float weight = down_.weights()[static_cast<std::size_t>(y) * downTaps + tap];
        std::vector<float>& sum = sums_[static_cast<std::size_t>(y) % sums_.size()];
        // A first tap of no weight still clears what the sum held, as weighing by 0 is exact.
        if (weight != 0 || tap == 0)
            weighRow(sum, row, weight, tap > 0);
        if (tap == downTaps - 1) {
            filterRow(target_[y], sum, across_);
            targetY_ = y + 1;
        }
    }
    ++sourceY_;
}

}
