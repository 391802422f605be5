/*
 * Turns the text of one Socket.IO packet into its parts and builds outgoing frames. Decode eats
 * its input from the left, so each optional header part is only looked for once the one before it
 * is cut off. The views it fills in point into the message, which must outlive the packet.
 */
#include "engine/net/SocketIoPacket.h"

#include "engine/codec/JsonTokenReader.h"
#include "engine/net/EngineIoPacket.h"

#include <charconv>

namespace engine {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<SocketIoPacket> SocketIoPacket::Decode(std::string_view message)
{
    if (message.empty() || message.front() < '0' || message.front() > '6')
        return std::nullopt;
    SocketIoPacket packet;
    packet.type = static_cast<SocketIoPacketType>(message.front());
    std::string_view rest = message.substr(1);

    if (packet.type == SocketIoPacketType::BinaryEvent || packet.type == SocketIoPacketType::BinaryAck) {
        auto dash = rest.find('-');
        // The count must be present and all digits, but it is only checked and then dropped.
        if (dash == std::string_view::npos || dash == 0)
            return std::nullopt;
        for (char c : rest.substr(0, dash))
            if (!IsDigit(c))
                return std::nullopt;
        rest.remove_prefix(dash + 1);
    }

    if (!rest.empty() && rest.front() == '/') {
        auto comma = rest.find(',');
        packet.nsp = rest.substr(0, comma);
        // With no comma the namespace takes everything: "1/chat" gives nsp "/chat" and empty data.
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }

    std::size_t digits = 0;
    while (digits < rest.size() && IsDigit(rest[digits]))
        ++digits;
    if (digits > 0) {
        std::uint64_t id = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + digits, id);
        // The digits are known to be good, so this catches an id too large for 64 bits.
        if (ec != std::errc())
            return std::nullopt;
        packet.ackId = id;
        rest.remove_prefix(digits);
    }

    if (!rest.empty() && !JsonTokenReader::Accepts(rest))
        return std::nullopt;
    packet.data = rest;
    return packet;
}

std::string SocketIoPacket::EncodeFrame(SocketIoPacketType type, std::string_view data)
{
    std::string frame;
    frame.reserve(data.size() + 2);
    frame += static_cast<char>(EngineIoPacketType::Message);
    frame += static_cast<char>(type);
    frame += data;
    return frame;
}

} // namespace engine
