/*
 * Collects work under a lock and runs it in batches on the draining thread.
 */
#include "engine/async/MainThreadQueue.h"

#include "engine/platform/Log.h"

namespace engine {

void MainThreadQueue::Post(Work work)
{
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain()
{
    std::vector<Work> batch;
    {
        std::lock_guard lock(_mutex);
        // Taken out in one swap so that work runs without the lock and may itself call Post.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            LogCurrentException("main-thread work");
        }
    }
    return batch.size();
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

} // namespace engine
