#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as an 8-bit RGBA picture in PNG, with libpng's default compression and filters.
// Returns why it was not written, or nothing when it was.
std::optional<std::string> WritePng(SDL_Surface& surface, const std::string& path);

} // namespace engine
