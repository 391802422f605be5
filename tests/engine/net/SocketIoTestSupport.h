#pragma once

#include "engine/async/MainThreadQueue.h"
#include "engine/net/ISocketIoClient.h"
#include "engine/platform/Log.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace enginetest {

// Drains the queue as a frame loop would until done() holds. The limit is a watchdog that turns a
// hang into a failure, never a measure of speed.
bool DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
    std::chrono::seconds limit = std::chrono::seconds(20));

// What a client reported, in order.
struct ClientRecorder {
    struct Event {
        std::string name;
        std::string json;
        bool operator==(const Event&) const = default;
    };
    std::vector<std::string> connects; // connection ids
    std::vector<std::string> disconnects; // reasons
    std::vector<Event> events;

    void Attach(engine::ISocketIoClient& client, std::initializer_list<const char*> eventNames);
    // The arguments of the recorded events of that name.
    std::vector<std::string> Received(const std::string& name) const;
};

// Collects log lines, from any thread, for the test's lifetime (and keeps them off the console).
// Declare it before the clients so that it outlives their network threads.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    bool Contains(const std::string& part) const;
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace enginetest
