#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlApp::social {

// What the group pages share about the texts players type and the numbers they show: trimming and
// measuring names and tags as the server does, and the culture's number formats.
class GroupTexts {
public:
    // Without the white space at both ends; white space as the server counts it (the ASCII
    // blanks and control spaces, and Unicode's space separators, line and paragraph separators,
    // U+0085 and U+00A0).
    static std::string Trim(std::string_view text);
    // The length the limits count: UTF-16 code units, so an emoji counts two.
    static std::size_t Length(std::string_view text);
    // Trimmed, within the group model's limits.
    static bool IsValidName(std::string_view trimmedName);
    static bool IsValidTag(std::string_view trimmedTag);

    // "N0" and "P0" of the current culture.
    static std::string Number(long long value);
    static std::string Percent(double ratio);
};

} // namespace vorlApp::social
