/*
 * Workers share one queue under one mutex: Post() wakes a worker, which runs the item with the
 * lock released, and the last one to finish wakes WaitIdle().
 */
#include "engine/platform/ThreadPool.h"

#include "engine/platform/Log.h"

namespace engine {

ThreadPool::ThreadPool(std::size_t threads)
{
    if (threads == 0)
        threads = 1;
    _threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so a worker about to sleep cannot miss it.
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads)
        thread.join();
}

void ThreadPool::Post(Work work)
{
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ThreadPool::WaitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

void ThreadPool::Run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // The queue is checked rather than the stop flag, so the remaining items still run during
        // shutdown.
        if (_queue.empty())
            return; // stopping, and nothing left to do
        Work work = std::move(_queue.front());
        _queue.pop_front();
        ++_running;
        lock.unlock();
        try {
            work();
        } catch (...) {
            LogCurrentException("thread-pool work");
        }
        // Done before the running count drops, so captured objects are already destroyed when
        // WaitIdle() returns.
        work = nullptr; // captured state dies here, off the lock
        lock.lock();
        --_running;
        if (_queue.empty() && _running == 0)
            _idle.notify_all();
    }
}

} // namespace engine
