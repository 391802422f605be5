#pragma once

#include "engine/net/SocketIoPacket.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An event as the server link sees it: a name and the raw JSON text of its first argument. The
// argument is cut out of the packet as it stands, so its text reaches the handler unchanged.
struct SocketIoEvent {
    std::string name;
    std::string_view argument; // empty when the event has no argument; a view into the packet

    // Nothing unless the packet's data is a JSON array whose first element is a string.
    // Arguments after the first are not used.
    static std::optional<SocketIoEvent> FromPacket(const SocketIoPacket& packet);

    // The Engine.IO frame of an event on the main namespace, or nothing when the name is not valid
    // UTF-8 or the argument is neither empty nor valid JSON.
    static std::optional<std::string> EncodeFrame(std::string_view name, std::string_view argument);
};

} // namespace engine
