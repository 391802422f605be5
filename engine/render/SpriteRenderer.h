#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// Whether a sprite in 3D keeps its object's rotation or always faces the camera drawing it.
enum class BillboardMode { None, FaceCamera };

// Draws a sprite in 3D: a rectangle of its pixel size divided by its pixels per unit, in the
// object's xy plane around the sprite's pivot, seen from both sides and unlit, tinted by the
// renderer's colour. A billboard turns it parallel to the screen of each camera that draws it.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) { SetSprite(std::move(sprite)); }

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip);
    BillboardMode Billboard() const { return _billboard; }
    void SetBillboard(BillboardMode mode) { _billboard = mode; }

    void Collect(WorldGeometry& geometry) const override;

private:
    void Rebuild();

    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::WHITE;
    bool _flipX = false;
    bool _flipY = false;
    BillboardMode _billboard = BillboardMode::None;
    Mesh _quad{"Sprite"};
    // Takes the sprite's picture when it is first drawn, which paints it then: a sprite nobody
    // draws (a headless run) costs no pixels.
    mutable Material _look{"Sprite"};
    mutable bool _lookHasPicture = false;
};

} // namespace engine
