#pragma once

#include <cstddef>
#include <functional>

namespace brimlux::inline platform::kernels {

/// Splits the lines 0 to `count` into bands, runs `work(begin, end)` for each on the thread pool and on this
/// thread, and returns when all are done. `pixelsPerLine` tells how much work a line is: a small job stays
/// on this thread.
void forEachBand(int count, std::size_t pixelsPerLine, const std::function<void(int, int)>& work);

/// The same for work that treats all pixels alike, whatever their row: `work(offset, count)`.
void forEachRun(std::size_t pixelCount, const std::function<void(std::size_t, std::size_t)>& work);

}
