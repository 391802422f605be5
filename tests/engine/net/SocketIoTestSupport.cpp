#include "SocketIoTestSupport.h"

#include <algorithm>
#include <thread>

namespace enginetest {

bool DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done, std::chrono::seconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        queue.Drain();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ClientRecorder::Attach(engine::ISocketIoClient& client, std::initializer_list<const char*> eventNames)
{
    client.OnConnect([this, &client] { connects.push_back(client.ConnectionId()); });
    client.OnDisconnect([this](const std::string& reason) { disconnects.push_back(reason); });
    for (const char* name : eventNames)
        client.On(name, [this, name = std::string(name)](const std::string& json) { events.push_back({name, json}); });
}

std::vector<std::string> ClientRecorder::Received(const std::string& name) const
{
    std::vector<std::string> out;
    for (const auto& event : events)
        if (event.name == name)
            out.push_back(event.json);
    return out;
}

CapturedLog::CapturedLog()
{
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

CapturedLog::~CapturedLog()
{
    engine::Log::SetSink({});
}

bool CapturedLog::Contains(const std::string& part) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::vector<std::string> CapturedLog::Lines() const
{
    std::lock_guard lock(_mutex);
    return _lines;
}

} // namespace enginetest
