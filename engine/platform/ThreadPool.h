#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/async/MainThreadQueue.h"

namespace engine {

// A small fixed set of worker threads for file work off the main thread. Work runs in posting
// order as threads come free; an exception in one item is logged and the workers go on.
// Results reach the main thread through a MainThreadQueue, never by touching its state directly.
// Destruction runs everything still queued, then joins the threads.
class ThreadPool {
public:
    using Work = std::function<void()>;

    explicit ThreadPool(std::size_t threads = 2);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Post(Work work);

    // Runs `work` on a worker, then hands its result to `then` on the main thread (the next drain
    // of `queue`). When `work` throws, the exception is logged and `then` is not called.
    // NOTE: `queue` must outlive the pool's work; results must be copyable (they travel in a
    // std::function).
    template<class F, class Then>
    void Post(F work, MainThreadQueue& queue, Then then)
    {
        Post([work = std::move(work), &queue, then = std::move(then)]() mutable {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                work();
                queue.Post(std::move(then));
            } else {
                queue.Post([result = work(), then = std::move(then)]() mutable { then(std::move(result)); });
            }
        });
    }

    // Blocks until nothing is queued or running. For shutdown paths and tests.
    void WaitIdle();
    std::size_t Size() const { return _threads.size(); }

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Work> _queue;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
