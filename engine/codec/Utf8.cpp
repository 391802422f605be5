#include "engine/codec/Utf8.h"

namespace engine {

std::size_t Utf16Length(std::string_view utf8)
{
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t units = 0;
    std::size_t i = 0;
    auto continuation = [&](std::size_t at) { return at < n && (s[at] & 0xC0) == 0x80; };

    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            ++units;
            ++i;
            continue;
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
            ++units; // a stray continuation byte or an impossible lead byte
            ++i;
            continue;
        }
        // The maximal subpart: as many bytes as still fit a well-formed sequence.
        std::size_t good = 1;
        if (i + 1 < n && s[i + 1] >= low && s[i + 1] <= high) {
            good = 2;
            while (good < length && continuation(i + good))
                ++good;
        }
        units += (good == length && length == 4) ? 2 : 1;
        i += good;
    }
    return units;
}

} // namespace engine
