#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with every byte outside the unreserved characters of RFC 3986 (letters, digits, "-",
// ".", "_", "~") written as %XX, as a value inside a URL's query or a mailto link needs it.
std::string UrlEscape(std::string_view text);

} // namespace engine
