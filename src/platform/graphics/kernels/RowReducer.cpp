#include "platform/graphics/kernels/RowReducer.h"

#include "platform/graphics/kernels/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <latch>

#ifndef BRIMLUX_ROW_REDUCER_TAPS
#define BRIMLUX_ROW_REDUCER_TAPS
namespace brimlux::inline platform::kernels {
namespace {

/// Some pixels of an `AxisFilter`.
struct Taps {
    std::span<const int> firsts;
    std::span<const float> weights;
    std::size_t count;
};

}
}
#endif

#define HWY_TARGET_INCLUDE "platform/graphics/kernels/RowReducer.cpp"
#include "platform/graphics/kernels/Lanes.h"

HWY_BEFORE_NAMESPACE();
namespace brimlux::inline platform::kernels::HWY_NAMESPACE {
namespace {

constexpr std::size_t CHANNELS = 4;

/// `TAPS` is the filter's number of taps where that is small enough to unroll, else 0.
template <std::size_t TAPS>
void reduceAcrossAs(std::span<float> levels, ConstRow source, const Taps& filter) {
    constexpr hn::CappedTag<float, CHANNELS> PIXEL;
    constexpr hn::Rebind<std::int32_t, decltype(PIXEL)> PIXEL_INTS;
    constexpr hn::Rebind<std::uint8_t, decltype(PIXEL)> PIXEL_BYTES;
    const std::size_t tapCount = TAPS != 0 ? TAPS : filter.count;
    const float* weights = filter.weights.data();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.data());
    float* to = levels.data();
    for (const int first : filter.firsts) {
        const std::uint8_t* taps = bytes + first * CHANNELS;
        // A pixel at a time where vectors hold four lanes, a channel at a time on a processor without them.
        for (std::size_t channel = 0; channel < CHANNELS; channel += hn::Lanes(PIXEL)) {
            auto sum = hn::Zero(PIXEL);
            HWY_UNROLL(3)
            for (std::size_t tap = 0; tap < tapCount; ++tap) {
                const auto pixel =
                    hn::PromoteTo(PIXEL_INTS, hn::LoadU(PIXEL_BYTES, taps + tap * CHANNELS + channel));
                sum = hn::MulAdd(hn::ConvertTo(PIXEL, pixel), hn::Set(PIXEL, weights[tap]), sum);
            }
            hn::StoreU(sum, PIXEL, to + channel);
        }
        weights += tapCount;
        to += CHANNELS;
    }
}

void reduceAcross(std::span<float> levels, ConstRow source, const Taps& filter) {
    constexpr std::array UNROLLED{reduceAcrossAs<0>, reduceAcrossAs<1>, reduceAcrossAs<2>, reduceAcrossAs<3>,
                                  reduceAcrossAs<4>};
    UNROLLED[filter.count < UNROLLED.size() ? filter.count : 0](levels, source, filter);
}

/// Adds `levels` x `weight` to `sum`, or replaces it.
void weigh(std::span<float> sum, std::span<const float> levels, float weight, bool adds) {
    for (std::size_t i = 0; i < sum.size(); i += LANES) {
        const std::size_t left = sum.size() - i;
        const Floats before = adds ? load(FLOATS, &sum[i], left) : splat(0);
        store(hn::MulAdd(load(FLOATS, &levels[i], left), splat(weight), before), FLOATS, &sum[i], left);
    }
}

void storeLevels(Row target, std::span<const float> levels) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(target.data());
    for (std::size_t i = 0; i < levels.size(); i += LANES) {
        const std::size_t left = levels.size() - i;
        store(hn::DemoteTo(BYTES, hn::NearestInt(load(FLOATS, &levels[i], left))), BYTES, bytes + i, left);
    }
}

}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace brimlux::inline platform::kernels {
namespace {

constexpr std::size_t CHANNELS = 4;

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

HWY_EXPORT(reduceAcross);
HWY_EXPORT(weigh);
HWY_EXPORT(storeLevels);

namespace {

/// Enough rows at a time for the cores to share them, and few enough to hold twice: at most so many, and
/// at most so many bytes unless a single row is larger.
constexpr int BATCH_ROWS = 32;
constexpr std::size_t BATCH_BYTES = std::size_t{2} << 20;
/// The decoder's own work and a worker's beside it. More workers measured slower: they contend with the
/// decoder for the cores and their caches, and it is the decoder that sets the pace.
constexpr int BANDS = 2;

}

/// The reduction of one batch, by the pool's workers and by whoever waits for it.
class RowReducer::Reduction {
public:
    Reduction(RowReducer& reducer, Batch batch, int bandCount)
        : reducer_(reducer), batch_(batch), bandCount_(bandCount), unfinished_(bandCount) {}

    void drain() noexcept {
        for (int band = next_++; band < bandCount_; band = next_++) {
            const int width = reducer_.target_.width();
            reducer_.reduceColumns(batch_, width * band / bandCount_, width * (band + 1) / bandCount_);
            unfinished_.count_down();
        }
    }

    void wait() {
        drain();
        unfinished_.wait();
    }

private:
    RowReducer& reducer_;
    Batch batch_;
    int bandCount_;
    std::atomic<int> next_ = 0;
    std::latch unfinished_;
};

RowReducer::RowReducer(const Source& source, Rows<std::uint32_t> target)
    : across_(stretching(source.width, target.width(), source.lastColumnShare)),
      down_(stretching(source.height, target.height(), source.lastRowShare)), target_(target),
      sourceWidth_(source.width), sourceHeight_(source.height),
      batchRows_(static_cast<int>(std::clamp<std::size_t>(
          BATCH_BYTES / (sizeof(std::uint32_t) * static_cast<std::size_t>(source.width)), 1,
          std::min(BATCH_ROWS, source.height)))),
      sums_(mostOpenRows(down_), std::vector<float>(CHANNELS * target.width())) {
    for (auto& batch : batches_)
        batch.resize(static_cast<std::size_t>(sourceWidth_) * batchRows_);
}

RowReducer::~RowReducer() {
    finish();
}

Row RowReducer::next() {
    return Rows(std::span(batches_[filling_]), sourceWidth_)[batched_];
}

void RowReducer::add() {
    ++batched_;
    const bool isLast = sourceY_ + batched_ == sourceHeight_;
    if (batched_ < batchRows_ && !isLast)
        return;

    // The sums carry over from one batch to the next, so batches are reduced one after another, while the
    // decoder fills the other buffer.
    finish();
    WorkerPool& pool = WorkerPool::shared();
    const int bandCount = std::min({BANDS, target_.width(), pool.workerCount() + 1});
    inFlight_ = std::make_shared<Reduction>(
        *this, Batch{batches_[filling_].data(), batched_, sourceY_, targetY_}, bandCount);
    if (bandCount > 1)
        pool.post([reduction = inFlight_] { reduction->drain(); }, bandCount - 1);

    sourceY_ += batched_;
    batched_ = 0;
    filling_ = 1 - filling_;
    while (targetY_ < target_.height() && down_.firstTaps()[targetY_] + down_.tapCount() <= sourceY_)
        ++targetY_;
    if (isLast)
        finish();
}

void RowReducer::finish() {
    if (inFlight_)
        inFlight_->wait();
    inFlight_.reset();
}

void RowReducer::reduceColumns(const Batch& batch, int begin, int end) {
    const auto columns = static_cast<std::size_t>(end - begin);
    const auto tapCount = static_cast<std::size_t>(across_.tapCount());
    const Taps taps{across_.firstTaps().subspan(begin, columns),
                    across_.weights().subspan(begin * tapCount, columns * tapCount), tapCount};
    const auto levelsAt = [&](std::span<float> row) {
        return row.subspan(CHANNELS * begin, CHANNELS * columns);
    };
    std::vector<float> levels(CHANNELS * columns);
    const auto firstTaps = down_.firstTaps();
    const int downTaps = down_.tapCount();
    const Rows rows(std::span(batch.rows, static_cast<std::size_t>(batch.count) * sourceWidth_),
                    sourceWidth_);
    int targetY = batch.targetY;
    for (int row = 0; row < batch.count; ++row) {
        const int sourceY = batch.sourceY + row;
        HWY_DYNAMIC_DISPATCH(reduceAcross)(levels, rows[row], taps);
        for (int y = targetY; y < target_.height() && firstTaps[y] <= sourceY; ++y) {
            const int tap = sourceY - firstTaps[y];
            const float weight = down_.weights()[static_cast<std::size_t>(y) * downTaps + tap];
            const auto sum = levelsAt(sums_[static_cast<std::size_t>(y) % sums_.size()]);
            if (weight != 0 || tap == 0)
                HWY_DYNAMIC_DISPATCH(weigh)(sum, levels, weight, tap > 0);
            if (tap == downTaps - 1) {
                HWY_DYNAMIC_DISPATCH(storeLevels)(target_[y].subspan(begin, columns), sum);
                targetY = y + 1;
            }
        }
    }
}

}
#endif
