#pragma once

#include <string_view>

namespace vorlApp {

// The client's version text: shown at start, sent to the server as "v", part of cached file names.
inline constexpr const char* VERSION = "0.1.0";

std::string_view AppVersion();

} // namespace vorlApp
