#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The length of a UTF-8 text in UTF-16 code units: what the game counts as the length of a text
// (a letter outside the Basic Multilingual Plane, such as most emoji, counts twice). Bytes that are
// not valid UTF-8 count as one unit per maximal invalid sequence, as if each had been replaced by
// U+FFFD when decoding.
std::size_t Utf16Length(std::string_view utf8);

} // namespace engine
