/*
 * Appends one complete client text message to a buffer that may already hold others: header, four
 * key bytes, then the payload XORed with that key.
 */
#include "engine/net/WebSocketFrame.h"

namespace engine {

void WebSocketFrame::AppendMaskedText(std::string& out, std::string_view payload, std::uint32_t mask)
{
    constexpr unsigned char FINAL_TEXT = 0x81;
    constexpr unsigned char MASKED = 0x80;
    out.push_back(static_cast<char>(FINAL_TEXT));
    const std::uint64_t size = payload.size();
    // Lengths up to 125 sit in the header byte itself; 126 and 127 there announce a 16-bit or
    // 64-bit length, high byte first. A payload of 300 bytes gives 0xFE, 0x01, 0x2C.
    if (size < 126) {
        out.push_back(static_cast<char>(MASKED | size));
    } else if (size <= 0xffff) {
        out.push_back(static_cast<char>(MASKED | 126));
        out.push_back(static_cast<char>(size >> 8));
        out.push_back(static_cast<char>(size & 0xff));
    } else {
        out.push_back(static_cast<char>(MASKED | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((size >> shift) & 0xff));
    }
    const unsigned char key[4] = {static_cast<unsigned char>(mask >> 24), static_cast<unsigned char>(mask >> 16),
                                  static_cast<unsigned char>(mask >> 8), static_cast<unsigned char>(mask)};
    out.append(reinterpret_cast<const char*>(key), 4);
    const std::size_t start = out.size();
    out.append(payload);
    // The key index counts from the payload's first byte, not from the start of out.
    for (std::size_t i = 0; i < payload.size(); ++i)
        out[start + i] = static_cast<char>(static_cast<unsigned char>(out[start + i]) ^ key[i % 4]);
}

} // namespace engine
