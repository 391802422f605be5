#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SocketIoPacketType : char {
    Connect = '0',
    Disconnect = '1',
    Event = '2',
    Ack = '3',
    ConnectError = '4',
    BinaryEvent = '5',
    BinaryAck = '6',
};

// One Socket.IO packet, carried as the data of an Engine.IO message:
// <type>[<attachments>-][<namespace>,][<ack id>][<JSON data>], e.g. 42["ev",{...}], 40{"sid":"x"},
// 41, 44{"message":"..."} or 42/chat,7["ev"].
struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string_view nsp = "/";
    std::optional<std::uint64_t> ackId;
    std::string_view data; // valid JSON text, or empty; a view into the decoded text

    // Nothing for an unknown type, a malformed header or data that is not valid JSON.
    static std::optional<SocketIoPacket> Decode(std::string_view message);
    // An Engine.IO message frame with a packet for the main namespace ("4" + type + data).
    static std::string EncodeFrame(SocketIoPacketType type, std::string_view data = {});
};

} // namespace engine
