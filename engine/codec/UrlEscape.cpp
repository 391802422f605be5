/*
 * Percent-encodes a text in one pass over its bytes.
 */
#include "engine/codec/UrlEscape.h"

namespace engine {

std::string UrlEscape(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte such as 0xC3 is negative, and its shifted value would index
        // outside HEX.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
            || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: 0xC3 becomes %C3.
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace engine
