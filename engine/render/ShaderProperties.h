#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Shader.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// A texture property: the picture and the offset and scale applied to texture coordinates
// (uv * scale + offset, repeating outside [0, 1]).
struct TextureProperty {
    std::shared_ptr<const Bitmap> texture;
    Vector2 offset;
    Vector2 scale = Vector2::ONE;
};

// Named colours and textures, the values of a material or of a property block.
class ShaderProperties {
public:
    void SetColor(int id, Color color) { _colors[id] = color; }
    void SetColor(std::string_view name, Color color) { SetColor(Shader::PropertyToID(name), color); }
    std::optional<Color> FindColor(int id) const;
    bool HasColor(int id) const { return _colors.contains(id); }

    void SetTexture(int id, std::shared_ptr<const Bitmap> texture) { _textures[id].texture = std::move(texture); }
    void SetTexture(std::string_view name, std::shared_ptr<const Bitmap> texture)
    {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    void SetTextureOffset(int id, Vector2 offset) { _textures[id].offset = offset; }
    void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(Shader::PropertyToID(name), offset); }
    void SetTextureScale(int id, Vector2 scale) { _textures[id].scale = scale; }
    void SetTextureScale(std::string_view name, Vector2 scale) { SetTextureScale(Shader::PropertyToID(name), scale); }
    const TextureProperty* FindTexture(int id) const;

    bool IsEmpty() const { return _colors.empty() && _textures.empty(); }
    void Clear()
    {
        _colors.clear();
        _textures.clear();
    }

private:
    std::map<int, Color> _colors;
    std::map<int, TextureProperty> _textures;
};

} // namespace engine
