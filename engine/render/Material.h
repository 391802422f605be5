#pragma once

#include "engine/render/ShaderProperties.h"

#include <string>

namespace engine {

// Whether lights shade a surface, or it shows its colour as it is (pictures, icons, labels).
enum class Shading { Lit, Unlit };
// Which faces of a triangle are drawn: the front (clockwise as seen) only, or both.
enum class FaceCulling { Back, None };

// How a surface looks: a colour ("_Color", white unless set), an optional picture ("_MainTex")
// with offset and scale, and its shading. Shared between renderers through std::shared_ptr; a
// renderer's own copy (Renderer::GetMaterial) changes only that renderer.
class Material : public ShaderProperties {
public:
    explicit Material(std::string name = "Material", Color color = Color::WHITE);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Color GetColor() const { return FindColor(Shader::COLOR_ID).value_or(Color::WHITE); }
    void SetColor(Color color) { ShaderProperties::SetColor(Shader::COLOR_ID, color); }
    using ShaderProperties::SetColor;
    // The colour of any property; white when unset.
    Color GetColor(std::string_view name) const { return FindColor(Shader::PropertyToID(name)).value_or(Color::WHITE); }

    std::shared_ptr<const Bitmap> MainTexture() const;
    void SetMainTexture(std::shared_ptr<const Bitmap> texture) { SetTexture(Shader::MAIN_TEX_ID, std::move(texture)); }
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(Shader::MAIN_TEX_ID, offset); }
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(Shader::MAIN_TEX_ID, scale); }
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;

    Shading GetShading() const { return _shading; }
    void SetShading(Shading shading) { _shading = shading; }
    FaceCulling GetCulling() const { return _culling; }
    void SetCulling(FaceCulling culling) { _culling = culling; }

private:
    std::string _name;
    Shading _shading = Shading::Lit;
    FaceCulling _culling = FaceCulling::Back;
};

} // namespace engine
