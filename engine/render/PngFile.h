#pragma once

#include "engine/platform/Expected.h"
#include "engine/render/Bitmap.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Writes a surface as an 8-bit RGBA picture in PNG, with libpng's default compression and filters.
// Returns why it was not written, or nothing when it was.
std::optional<std::string> WritePng(SDL_Surface& surface, const std::string& path);

// A PNG file's bytes as an RGBA bitmap, whatever colour type and depth the file has. Bytes from
// elsewhere (a download) are outside input: a picture that is not a PNG, is damaged, or has more
// than maxPixels pixels gives the reason, never a bitmap.
Expected<std::shared_ptr<Bitmap>> ReadPng(std::string_view bytes, std::size_t maxPixels);

} // namespace engine
