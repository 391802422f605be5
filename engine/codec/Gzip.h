#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/Expected.h"

namespace engine {

// The default limit on inflated data: far above any answer the server sends, far below what would
// hurt the device.
inline constexpr std::size_t DEFAULT_INFLATE_LIMIT = 64u * 1024 * 1024;

// Inflates gzip data (zlib-wrapped data is recognised by its header as well). Several gzip
// members one after the other are read as one stream. Fails, and stops reading, as soon as the
// output would pass `maxOutput` bytes; fails for damaged or truncated data and for bytes after
// the last member.
Expected<std::string> GzipInflate(std::string_view compressed, std::size_t maxOutput = DEFAULT_INFLATE_LIMIT);

// Compresses as one gzip member. `level` is zlib's: 0 (none) to 9 (best), -1 for the default.
std::string GzipDeflate(std::string_view data, int level = -1);

} // namespace engine
