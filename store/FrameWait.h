#pragma once

#include <functional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::store {

// Work that waits for a condition: it runs at once when the condition holds, else once it does,
// checked once a frame by one routine on the host, however much work waits. The routine ends
// with the host (the waiting work is then dropped) and with this object.
class FrameWait {
public:
    explicit FrameWait(std::function<bool()> condition) : _condition(std::move(condition)) {}
    ~FrameWait();
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    void Run(engine::Component& host, std::function<void()> work);
    std::size_t Waiting() const { return _waiting.size(); }

private:
    engine::Routine Poll();
    void RunWaiting();

    std::function<bool()> _condition;
    std::vector<std::function<void()>> _waiting;
    engine::WeakRef<engine::Component> _host;
    engine::RoutineHandle _routine;
};

} // namespace vorlApp::store
