#include "engine/codec/Utf8.h"

#include <gtest/gtest.h>

#include <unicode/ustring.h>

namespace {

// ICU's count of UTF-16 units after replacing each maximal invalid subpart by U+FFFD.
std::size_t IcuLength(std::string_view utf8)
{
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    return static_cast<std::size_t>(length);
}

// ICU's code points after the same replacement.
std::u32string IcuCodePoints(std::string_view utf8)
{
    std::u16string units(IcuLength(utf8), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    std::u32string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        out.push_back(c);
    }
    return out;
}

TEST(Utf8, Utf16LengthCountsCodeUnitsAndSurvivesInvalidText)
{
    struct Case {
        std::string text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"Stra\xC3\x9F" "e", 6},          // ß: one unit
        {"\xE2\x82\xAC", 1},               // €
        {"\xF0\x9F\x98\x80", 2},           // an emoji: a surrogate pair
        {"a\xF0\x9F\x98\x80" "b", 4},
        {"\xFF", 1},                       // impossible byte
        {"\x80\x80", 2},                   // stray continuation bytes
        {"\xC3", 1},                       // truncated at the end
        {"\xE2\x82", 1},                   // truncated three-byte sequence: one replacement
        {"\xF0\x9F\x98", 1},
        {"\xF0\x9F\x98" "a", 2},
        {"\xC0\xAF", 2},                   // overlong
        {"\xE0\x80\xAF", 3},
        {"\xED\xA0\x80", 3},               // an encoded surrogate
        {"\xF4\x90\x80\x80", 4},           // above U+10FFFF
        {"\xF5\x80", 2},
        {"\xE2\x28\xA1", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Utf16Length(c.text), c.units) << testing::PrintToString(c.text);
        EXPECT_EQ(engine::Utf16Length(c.text), IcuLength(c.text)) << testing::PrintToString(c.text);
        // Decoding makes the same replacements, and encoding gives valid text back unchanged.
        const std::u32string decoded = engine::DecodeUtf8(c.text);
        EXPECT_EQ(decoded, IcuCodePoints(c.text)) << testing::PrintToString(c.text);
        std::string encoded;
        for (char32_t code : decoded)
            engine::AppendUtf8(encoded, code);
        EXPECT_EQ(engine::DecodeUtf8(encoded), decoded) << testing::PrintToString(c.text);
    }
}

} // namespace
