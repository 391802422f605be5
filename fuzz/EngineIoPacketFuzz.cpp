// Engine.IO frames and the open packet's data, as the network thread reads them from the server.
#include "FuzzSupport.h"

#include "engine/net/EngineIoHandshake.h"
#include "engine/net/EngineIoPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view points into the fuzzer's own buffer; nothing is copied, which is what lets the
    // check below compare addresses.
    const std::string_view frame = fuzz::Text(data, size);
    auto packet = engine::EngineIoPacket::Decode(frame);
    if (!packet)
        return 0;
    // Addresses are compared, not characters: a copy with equal text fails, while an empty view at
    // the frame's very end passes.
    if (packet->data.data() < frame.data() || packet->data.data() + packet->data.size() > frame.data() + frame.size())
        fuzz::Fail("the packet's data is not a view into the frame");
    // Equality with the whole frame means no byte may be dropped or normalised while decoding.
    if (engine::EngineIoPacket::Encode(packet->type, packet->data) != frame)
        fuzz::Fail("a decoded packet does not encode back to its frame");
    if (auto handshake = engine::EngineIoHandshake::Parse(packet->data)) {
        if (handshake->sid.empty() || handshake->pingInterval <= engine::TimeSpan::zero()
            || handshake->pingTimeout <= engine::TimeSpan::zero())
            fuzz::Fail("an accepted handshake has no sid or a time that is not positive");
    }
    return 0;
}
