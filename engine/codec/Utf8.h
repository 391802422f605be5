#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length of a UTF-8 text in UTF-16 code units: what the game counts as the length of a text
// (a letter outside the Basic Multilingual Plane, such as most emoji, counts twice). Bytes that are
// not valid UTF-8 count as one unit per maximal invalid sequence, as if each had been replaced by
// U+FFFD when decoding.
std::size_t Utf16Length(std::string_view utf8);

// The code points of a UTF-8 text; each maximal invalid sequence becomes one U+FFFD, as above.
std::u32string DecodeUtf8(std::string_view utf8);

// One code point as UTF-8; surrogates and values above U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine
