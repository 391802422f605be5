/*
 * Looks values up by id without adding entries; a texture pointer refers into the map, so Clear
 * ends its validity.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

std::optional<Color> ShaderProperties::FindColor(int id) const
{
    if (auto it = _colors.find(id); it != _colors.end())
        return it->second;
    return std::nullopt;
}

const TextureProperty* ShaderProperties::FindTexture(int id) const
{
    auto it = _textures.find(id);
    return it == _textures.end() ? nullptr : &it->second;
}

} // namespace engine
