#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "e2e/support/Patience.h"
#include "engine/event/Subscription.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/scene/Runtime.h"
#include "engine/services/FakePushService.h"
#include "support/ClientEnvironment.h"

namespace e2e {

// The real client in this process: the runtime on the system clock, the application object in the
// loading scene, the real Socket.IO client to `baseUrl` and the response cache in a temporary data
// folder (its file work done at once, so a stored answer is there for the next request). Device
// and push services are fakes, the preferences in memory. Frames run only inside RunUntil.
class LiveRoad {
public:
    LiveRoad(const std::string& baseUrl, int engineIoRevision);
    ~LiveRoad();
    LiveRoad(const LiveRoad&) = delete;
    LiveRoad& operator=(const LiveRoad&) = delete;

    // Runs frames (with the real time between them) until `done` holds; false when the deadline
    // passes first, so that a broken road fails its test instead of hanging it.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = Patient(std::chrono::milliseconds(15000)));
    // Runs frames for a while, whatever happens.
    void RunFor(std::chrono::milliseconds duration);
    // The pause between frames (1 ms by default); zero runs frames back to back.
    void SetFramePause(std::chrono::microseconds pause) { _pause = pause; }

    engine::Runtime& Runtime() { return *_runtime; }
    // The persistent data folder the client writes to.
    const std::filesystem::path& DataFolder() const { return _folder; }

    // App::OnStartRequest and App::OnEndRequest since the start.
    int starts = 0;
    int ends = 0;

private:
    std::filesystem::path _folder;
    testing_support::ClientEnvironment _environment;
    engine::Subscription _start;
    engine::Subscription _end;
    std::unique_ptr<engine::Runtime> _runtime;
    std::chrono::steady_clock::time_point _lastFrame;
    std::chrono::microseconds _pause{1000};
};

} // namespace e2e
