#include "platform/graphics/kernels/Bands.h"

#include "platform/graphics/kernels/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <latch>
#include <memory>

namespace brimlux::inline platform::kernels {
namespace {

/// Less work than this is done sooner than a thread wakes.
constexpr std::size_t MIN_BAND_PIXELS = 48 * 1024;
/// More bands than threads, so that the others take over from a thread that the system holds up.
constexpr int BANDS_PER_THREAD = 4;
/// Runs start at multiples of this many pixels, so that only the last one ends in part of a vector.
constexpr std::size_t RUN_UNIT = 1024;

/// Bands that threads claim one at a time. A thread that comes late finds none and never touches the work,
/// so the caller waits for the bands rather than for the threads.
class BandQueue {
public:
    BandQueue(int lineCount, int bandCount, const std::function<void(int, int)>& work)
        : lineCount_(lineCount), bandCount_(bandCount), work_(work), unfinished_(bandCount) {}

    void drain() noexcept {
        for (int band = next_++; band < bandCount_; band = next_++) {
            work_(startOf(band), startOf(band + 1));
            unfinished_.count_down();
        }
    }

    void wait() const { unfinished_.wait(); }

private:
    [[nodiscard]] int startOf(int band) const {
        return static_cast<int>(std::int64_t{lineCount_} * band / bandCount_);
    }

    int lineCount_;
    int bandCount_;
    const std::function<void(int, int)>& work_;
    std::atomic<int> next_ = 0;
    std::latch unfinished_;
};

}

void forEachBand(int count, std::size_t pixelsPerLine, const std::function<void(int, int)>& work) {
    if (count <= 0)
        return;
    WorkerPool& pool = WorkerPool::shared();
    const int threadCount = pool.workerCount() + 1;
    const auto bandCount = static_cast<int>(std::min<std::size_t>(
        count * pixelsPerLine / MIN_BAND_PIXELS, std::min(count, threadCount * BANDS_PER_THREAD)));
    if (bandCount <= 1) {
        work(0, count);
        return;
    }

    const auto queue = std::make_shared<BandQueue>(count, bandCount, work);
    pool.post([queue] { queue->drain(); }, std::min(threadCount, bandCount) - 1);
    queue->drain();
    queue->wait();
}

void forEachRun(std::size_t pixelCount, const std::function<void(std::size_t, std::size_t)>& work) {
    const auto unitCount = static_cast<int>((pixelCount + RUN_UNIT - 1) / RUN_UNIT);
    forEachBand(unitCount, RUN_UNIT, [&](int begin, int end) {
        const std::size_t offset = begin * RUN_UNIT;
        work(offset, std::min(end * RUN_UNIT, pixelCount) - offset);
    });
}

}
