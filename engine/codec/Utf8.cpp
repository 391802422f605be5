#include "engine/codec/Utf8.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads the code point at s[i] and advances i past it, or past the maximal invalid subpart that
// stands there (then the result is U+FFFD).
char32_t NextCodePoint(const unsigned char* s, std::size_t n, std::size_t& i)
{
    const unsigned char b = s[i];
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Well-formed sequences (Unicode table 3-7): the second byte's range depends on the lead.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    }
    if (length == 0) {
        ++i; // a stray continuation byte or an impossible lead byte
        return REPLACEMENT;
    }
    auto continuation = [&](std::size_t at) { return at < n && (s[at] & 0xC0) == 0x80; };
    // The maximal subpart: as many bytes as still fit a well-formed sequence.
    std::size_t good = 1;
    if (i + 1 < n && s[i + 1] >= low && s[i + 1] <= high) {
        good = 2;
        while (good < length && continuation(i + good))
            ++good;
    }
    if (good != length) {
        i += good;
        return REPLACEMENT;
    }
    char32_t value = b & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (s[i + k] & 0x3F);
    i += length;
    return value;
}

} // namespace

std::size_t Utf16Length(std::string_view utf8)
{
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();)
        units += NextCodePoint(s, utf8.size(), i) > 0xFFFF ? 2 : 1;
    return units;
}

std::u32string DecodeUtf8(std::string_view utf8)
{
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(NextCodePoint(s, utf8.size(), i));
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = REPLACEMENT;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace engine
