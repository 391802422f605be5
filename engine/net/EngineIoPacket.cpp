/*
 * Splits a text frame into its type digit and data, and joins the two for sending.
 */
#include "engine/net/EngineIoPacket.h"

namespace engine {

std::optional<EngineIoPacket> EngineIoPacket::Decode(std::string_view frame)
{
    if (frame.empty() || frame.front() < '0' || frame.front() > '6')
        return std::nullopt;
    // The cast works because the enumerators are the digit characters: "2probe" gives Ping with
    // "probe".
    return EngineIoPacket{static_cast<EngineIoPacketType>(frame.front()), frame.substr(1)};
}

std::string EngineIoPacket::Encode(EngineIoPacketType type, std::string_view data)
{
    std::string frame;
    frame.reserve(data.size() + 1);
    frame += static_cast<char>(type);
    frame += data;
    return frame;
}

} // namespace engine
