/*
 * Each worker loops over `nextTask`, which hands out tasks in the order they were posted, until it
 * returns an empty function.
 */
#include "platform/graphics/kernels/WorkerPool.h"

#include <QThread>

namespace brimlux::inline platform::kernels {

WorkerPool::WorkerPool(int workerCount) : workers_(workerCount) {
    for (std::jthread& worker : workers_) {
        worker = std::jthread([this](const std::stop_token& stop) {
            while (const std::function<void()> task = nextTask(stop))
                task();
        });
    }
}

WorkerPool& WorkerPool::shared() {
    // With one core the pool has no workers to run a task, so check `workerCount` before posting.
    static WorkerPool pool(QThread::idealThreadCount() - 1);
    return pool;
}

void WorkerPool::post(const std::function<void()>& task, int times) {
    {
        const std::scoped_lock lock(mutex_);
        tasks_.insert(tasks_.end(), times, task);
    }
    for (int woken = 0; woken < times; ++woken)
        posted_.notify_one();
}

std::function<void()> WorkerPool::nextTask(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A stop does not make this false while tasks remain, so the queue is drained before the
    // workers exit.
    if (!posted_.wait(lock, stop, [this] { return !tasks_.empty(); }))
        return {};
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

}
