#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A client's WebSocket text frame as it goes on the wire: final, masked with the given key, its
// length in the shortest of the three forms. Several of them written in one go reach the server as
// several messages.
class WebSocketFrame {
public:
    static void AppendMaskedText(std::string& out, std::string_view payload, std::uint32_t mask);
};

} // namespace engine
