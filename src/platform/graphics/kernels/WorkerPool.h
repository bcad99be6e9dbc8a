#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brimlux::inline platform::kernels {

/// Threads that sleep until there is a task. Made of the standard library's primitives rather than Qt's,
/// because the thread sanitizer cannot see a hand-over inside a library that was built without it.
class WorkerPool {
public:
    explicit WorkerPool(int workerCount);

    /// The process's pool: a worker for each core but the one that the caller keeps busy.
    [[nodiscard]] static WorkerPool& shared();

    [[nodiscard]] int workerCount() const { return static_cast<int>(workers_.size()); }

    /// Has `task` run `times` times, by whichever workers are free first.
    void post(const std::function<void()>& task, int times);

private:
    /// Empty once a stop has been requested and nothing is left to do.
    std::function<void()> nextTask(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> tasks_;
    /// Last, so that they are joined before what they use goes.
    std::vector<std::jthread> workers_;
};

}
