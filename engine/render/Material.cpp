/*
 * Looks up the main texture, and the offset and scale of any texture, among the shader properties;
 * names are turned into ids first. A property that is not found gives no picture, an offset of
 * zero and a scale of one.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, Color color) : _name(std::move(name))
{
    // Stored even when it is the default white.
    SetColor(color);
}

std::shared_ptr<const Bitmap> Material::MainTexture() const
{
    const TextureProperty* property = FindTexture(Shader::MAIN_TEX_ID);
    return property ? property->texture : nullptr;
}

Vector2 Material::MainTextureOffset() const
{
    return GetTextureOffset(Shader::MAIN_TEX);
}

Vector2 Material::MainTextureScale() const
{
    return GetTextureScale(Shader::MAIN_TEX);
}

Vector2 Material::GetTextureOffset(std::string_view name) const
{
    const TextureProperty* property = FindTexture(Shader::PropertyToID(name));
    return property ? property->offset : Vector2::ZERO;
}

Vector2 Material::GetTextureScale(std::string_view name) const
{
    const TextureProperty* property = FindTexture(Shader::PropertyToID(name));
    return property ? property->scale : Vector2::ONE;
}

} // namespace engine
