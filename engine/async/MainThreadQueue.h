#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that other threads hand to the main thread. Post() is safe from any thread; Drain() runs on
// the main thread once per frame, in posting order. Work posted while draining runs in the next drain.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    void Post(Work work);
    // Runs everything posted so far; an exception in one item is logged and the rest still run.
    // Returns the number of items run.
    std::size_t Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<Work> _pending;
};

} // namespace engine
