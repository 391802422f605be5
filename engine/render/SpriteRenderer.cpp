/*
 * Keeps a four-corner mesh in step with the sprite and hands it to the frame's geometry. The
 * setters for the sprite and the flips end in Rebuild, which bakes size, pivot and mirroring into
 * the quad. Colour and billboarding are applied in Collect, so changing them needs no rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldGeometry.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    _sprite = std::move(sprite);
    Rebuild();
}

void SpriteRenderer::SetFlipX(bool flip)
{
    _flipX = flip;
    Rebuild();
}

void SpriteRenderer::SetFlipY(bool flip)
{
    _flipY = flip;
    Rebuild();
}

void SpriteRenderer::Rebuild()
{
    _look.SetShading(Shading::Unlit);
    _look.SetCulling(FaceCulling::None);
    // An empty triangle list stands for nothing to draw: Collect tests it first and so never
    // dereferences a null sprite.
    if (!_sprite || !_sprite->texture || _sprite->pixelsPerUnit <= 0) {
        _quad.SetTriangles({});
        return;
    }
    const Sprite& sprite = *_sprite;
    const float textureWidth = static_cast<float>(sprite.texture.Width());
    const float textureHeight = static_cast<float>(sprite.texture.Height());
    // A 200 by 100 pixel rectangle at 100 pixels per unit becomes 2 by 1 units; with the pivot at
    // 0.5, 0.5, left is -1 and bottom is -0.5.
    const float width = sprite.rect.width / sprite.pixelsPerUnit;
    const float height = sprite.rect.height / sprite.pixelsPerUnit;
    const float left = -sprite.pivot.x * width;
    const float bottom = -sprite.pivot.y * height;
    // Texture coordinates run from the picture's bottom-left corner; the sprite's rectangle is
    // measured from its top-left.
    float u0 = sprite.rect.x / textureWidth;
    float u1 = (sprite.rect.x + sprite.rect.width) / textureWidth;
    float v0 = 1 - (sprite.rect.y + sprite.rect.height) / textureHeight;
    float v1 = 1 - sprite.rect.y / textureHeight;
    if (_flipX)
        std::swap(u0, u1);
    if (_flipY)
        std::swap(v0, v1);
    _quad.SetVertices({{left, bottom, 0}, {left, bottom + height, 0}, {left + width, bottom + height, 0}, {left + width, bottom, 0}});
    _quad.SetUv({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    _quad.SetNormals({Vector3::BACK, Vector3::BACK, Vector3::BACK, Vector3::BACK});
    _quad.SetTriangles({0, 1, 2, 0, 2, 3});
    // Makes the next Collect put the current sprite's picture into the material.
    _lookHasPicture = false;
}

void SpriteRenderer::Collect(WorldGeometry& geometry) const
{
    if (_quad.Triangles().empty())
        return;
    if (!_lookHasPicture) {
        _look.SetMainTexture(_sprite->texture);
        _lookHasPicture = true;
    }
    const Transform& transform = GetTransform();
    Matrix4x4 placement = transform.LocalToWorldMatrix();
    // The camera's rotation replaces the object's, while position and scale stay the object's own.
    if (_billboard == BillboardMode::FaceCamera) {
        placement = Matrix4x4::TRS(transform.Position(), geometry.GetCamera().GetTransform().Rotation(),
                                   transform.LossyScale());
    }
    geometry.AddMesh(_quad, 0, placement, _look, PropertyBlock(), _color);
}

} // namespace engine
