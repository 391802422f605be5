/*
 * Trims and measures typed text by characters rather than bytes, and formats numbers for display.
 * The two validity checks share Length and expect text that has been through Trim, as they would
 * count blanks at the ends.
 */
#include "social/group/GroupTexts.h"

#include "engine/codec/Utf8.h"
#include "engine/platform/Culture.h"
#include "models/Group.h"

namespace vorlApp::social {
namespace {

bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

std::string GroupTexts::Trim(std::string_view text)
{
    // Decoded first because a blank such as U+3000 takes several bytes in UTF-8 and can't be
    // recognised byte by byte.
    const std::u32string points = engine::DecodeUtf8(text);
    std::size_t first = 0;
    std::size_t last = points.size();
    while (first < last && IsWhiteSpace(points[first]))
        ++first;
    // Stopping at first handles text that is all blank: for three spaces both ends are 3 and the
    // result is empty.
    while (last > first && IsWhiteSpace(points[last - 1]))
        --last;
    // With nothing to cut, the input's bytes are returned as they came, without being encoded
    // anew.
    if (first == 0 && last == points.size())
        return std::string(text);
    std::string trimmed;
    for (std::size_t i = first; i < last; ++i)
        engine::AppendUtf8(trimmed, points[i]);
    return trimmed;
}

std::size_t GroupTexts::Length(std::string_view text)
{
    return engine::Utf16Length(text);
}

bool GroupTexts::IsValidName(std::string_view trimmedName)
{
    const std::size_t length = Length(trimmedName);
    return length >= std::size_t(models::Group::NAME_MIN_LENGTH) && length <= std::size_t(models::Group::NAME_MAX_LENGTH);
}

bool GroupTexts::IsValidTag(std::string_view trimmedTag)
{
    const std::size_t length = Length(trimmedTag);
    return length >= std::size_t(models::Group::TAG_MIN_LENGTH) && length <= std::size_t(models::Group::TAG_MAX_LENGTH);
}

std::string GroupTexts::Number(long long value)
{
    return engine::Culture::Current().FormatNumber(value, "N0");
}

std::string GroupTexts::Percent(double ratio)
{
    // Takes a fraction, not a percentage: 0.25 shows as 25 percent.
    return engine::Culture::Current().FormatNumber(ratio, "P0");
}

} // namespace vorlApp::social
