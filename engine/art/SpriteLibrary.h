#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pictures of the client by name: each name of the art manifest maps to a shape drawn in code
// or a glyph of the colour emoji font, with colours and an optional number badge. Pictures are made
// on first use and shared. A name with no entry gives the marker picture and is logged once.
class SpriteLibrary {
public:
    static std::shared_ptr<const Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    // What a missing or failed picture is drawn as: plainly visible.
    static std::shared_ptr<const Sprite> Marker();
    static std::vector<std::string> Names();
};

} // namespace engine
