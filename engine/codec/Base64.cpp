#include "engine/codec/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t INVALID = 0xFF;
constexpr std::uint8_t PAD = 0xFE;
constexpr std::uint8_t SKIP = 0xFD;

constexpr std::array<std::uint8_t, 256> DecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
        entry = INVALID;
    for (std::uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(ALPHABET[i])] = i;
    table['='] = PAD;
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        table[c] = SKIP;
    return table;
}

constexpr auto DECODE = DecodeTable();

} // namespace

std::string Base64Encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += ALPHABET[(v >> 6) & 63];
        out += ALPHABET[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = in[i] << 16;
        if (rest == 2)
            v |= in[i + 1] << 8;
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += rest == 2 ? ALPHABET[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Expected<std::string> Base64Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint8_t quad[4];
    std::size_t filled = 0;
    std::size_t padding = 0;
    bool finished = false; // a padded group ends the data

    for (unsigned char c : text) {
        const std::uint8_t value = DECODE[c];
        if (value == SKIP)
            continue;
        if (value == INVALID)
            return Unexpected("base64: a character outside the alphabet");
        if (finished)
            return Unexpected("base64: data after the padding");
        if (value == PAD) {
            // Padding may only fill the last one or two places of a group.
            if (filled < 2)
                return Unexpected("base64: misplaced padding");
            ++padding;
            quad[filled++] = 0;
        } else {
            if (padding > 0)
                return Unexpected("base64: misplaced padding");
            quad[filled++] = value;
        }
        if (filled == 4) {
            const std::uint32_t v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
            out += static_cast<char>((v >> 16) & 0xFF);
            if (padding < 2)
                out += static_cast<char>((v >> 8) & 0xFF);
            if (padding < 1)
                out += static_cast<char>(v & 0xFF);
            finished = padding > 0;
            filled = 0;
        }
    }
    if (filled != 0)
        return Unexpected("base64: the length is not a multiple of four");
    return out;
}

} // namespace engine
