#include "engine/art/SpriteLibrary.h"

// FIXME: a stand-in with no manifest: every name is missing and gets the marker, until the art work
// replaces it.

namespace engine {

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view)
{
    return Marker();
}

bool SpriteLibrary::Has(std::string_view)
{
    return false;
}

std::shared_ptr<const Sprite> SpriteLibrary::Marker()
{
    static const std::shared_ptr<const Sprite> marker =
        Sprite::Whole("marker", std::make_shared<const Bitmap>(8, 8, Color32{255, 0, 255, 255}));
    return marker;
}

std::vector<std::string> SpriteLibrary::Names()
{
    return {};
}

} // namespace engine
