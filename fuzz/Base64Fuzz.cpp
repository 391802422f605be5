// The base64 reader, which takes whole groups four characters at a time, against the rules read
// one character at a time: the same bytes for every text, and a fault exactly where there is one.
// Every byte string also comes back from its own encoding.
#include "FuzzSupport.h"

#include <optional>
#include <string>

#include "engine/codec/Base64.h"

namespace {

int Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

std::optional<std::string> Reference(std::string_view text)
{
    std::string out;
    int quad[4];
    int filled = 0;
    int padding = 0;
    bool finished = false;
    for (unsigned char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        const int value = c == '=' ? 0 : Value(c);
        if (value < 0 || finished)
            return std::nullopt;
        if (c == '=') {
            if (filled < 2)
                return std::nullopt;
            ++padding;
        } else if (padding > 0) {
            return std::nullopt;
        }
        quad[filled++] = value;
        if (filled == 4) {
            const int v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
            out += char(v >> 16);
            if (padding < 2)
                out += char(v >> 8);
            if (padding < 1)
                out += char(v);
            finished = padding > 0;
            filled = 0;
        }
    }
    if (filled != 0)
        return std::nullopt;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const auto decoded = engine::Base64Decode(text);
    const auto expected = Reference(text);
    if (decoded.HasValue() != expected.has_value())
        fuzz::Fail(decoded ? "a faulty text was decoded" : "a sound text was refused");
    if (decoded && *decoded != *expected)
        fuzz::Fail("the bytes differ from one character at a time");
    const auto again = engine::Base64Decode(engine::Base64Encode(text));
    if (!again || *again != text)
        fuzz::Fail("bytes did not come back from their encoding");
    return 0;
}
