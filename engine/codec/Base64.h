#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Expected.h"

namespace engine {

// Standard base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding).
std::string Base64Encode(std::string_view bytes);

// Decodes standard base64 with padding. Blanks, tabs and line breaks between the characters are
// skipped, as MIME-style line breaking puts them there; anything else outside the alphabet, a
// length that is not a multiple of four, or misplaced padding is an error.
Expected<std::string> Base64Decode(std::string_view text);

} // namespace engine
