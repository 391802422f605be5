#pragma once

#include "engine/art/ArtManifest.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Draws one entry of the art manifest into a new bitmap: its layers in order, then its badge.
// Glyphs and labels are set by the text renderer at a large size and scaled into their box.
class SpriteMaker {
public:
    // The entry's sprite, whose pixels paint draws when they are first asked for.
    static std::shared_ptr<const Sprite> Make(const std::string& name, const ArtEntry& entry, SpriteTexture::Paint paint);
    // problems receives what could not be drawn (a glyph no font has); that part is the marker.
    static std::shared_ptr<const Bitmap> Paint(const std::string& name, const ArtEntry& entry,
                                               const std::vector<long long>& numbers, std::vector<std::string>& problems);
    // The marker picture: a magenta and black chequer that no real picture looks like.
    static std::shared_ptr<const Sprite> MakeMarker();
};

} // namespace engine
