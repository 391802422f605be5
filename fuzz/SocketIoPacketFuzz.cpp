// Socket.IO packets (the data of an Engine.IO message) and the events cut out of them.
#include "FuzzSupport.h"

#include "engine/codec/Json.h"
#include "engine/net/SocketIoEvent.h"
#include "engine/net/SocketIoPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view message = fuzz::Text(data, size);
    auto packet = engine::SocketIoPacket::Decode(message);
    if (!packet)
        return 0;
    if (!packet->data.empty() && !engine::ParseJson(packet->data))
        fuzz::Fail("an accepted packet carries data that is not JSON");
    auto event = engine::SocketIoEvent::FromPacket(*packet);
    if (!event)
        return 0;
    if (!event->argument.empty() && !engine::ParseJson(event->argument))
        fuzz::Fail("an event's argument is not JSON");
    // What the client would send back with the same name and argument must itself decode.
    if (auto frame = engine::SocketIoEvent::EncodeFrame(event->name, event->argument)) {
        auto again = engine::SocketIoPacket::Decode(std::string_view(*frame).substr(1));
        if (!again || !engine::SocketIoEvent::FromPacket(*again))
            fuzz::Fail("an encoded event does not decode");
    }
    return 0;
}
