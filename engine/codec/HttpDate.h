#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Time.h"

namespace engine {

// Reads a date-time the way HTTP headers ("expires", "date") carry it, as a UTC instant:
// RFC 1123 ("Sun, 06 Nov 1994 08:49:37 GMT"), RFC 850 ("Sunday, 06-Nov-94 08:49:37 GMT"),
// asctime ("Sun Nov  6 08:49:37 1994") and ISO 8601. Month and day names are English, in any
// letter case; the weekday is optional and not checked against the date. The zone is "GMT",
// "UT", "UTC", "Z" or a numeric offset ("+0200", "-05:30"); a text without zone is read as UTC,
// as HTTP dates always are. Two-digit years are 1930 to 2029. Nothing for any other text,
// including the "0" and "-1" some servers send for "already expired".
std::optional<DateTime> ParseHttpDate(std::string_view text);

} // namespace engine
