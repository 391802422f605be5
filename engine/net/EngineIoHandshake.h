#pragma once

#include "engine/platform/Time.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The data of the Engine.IO open packet:
// {"sid":"...","upgrades":[...],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}
// (revision 3 servers send no maxPayload). The heartbeat counts the link as dead when nothing
// arrives for pingInterval + pingTimeout.
struct EngineIoHandshake {
    std::string sid;
    TimeSpan pingInterval{};
    TimeSpan pingTimeout{};

    // Nothing when the text is not such an object, the sid is missing or empty, or a time is not a
    // positive number of milliseconds below a day.
    static std::optional<EngineIoHandshake> Parse(std::string_view json);
};

} // namespace engine
