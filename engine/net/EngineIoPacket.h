#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Engine.IO packet types as they appear on the wire: one digit in front of the packet's data.
enum class EngineIoPacketType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

// One Engine.IO packet of a WebSocket text frame (revisions 3 and 4 alike: one packet per frame).
struct EngineIoPacket {
    EngineIoPacketType type = EngineIoPacketType::Noop;
    std::string_view data; // a view into the decoded frame

    // Nothing for an empty frame or an unknown type.
    static std::optional<EngineIoPacket> Decode(std::string_view frame);
    static std::string Encode(EngineIoPacketType type, std::string_view data = {});
};

} // namespace engine
