#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteTexture.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector4.h"

#include <memory>
#include <string>

namespace engine {

// A picture to draw: a rectangle of a shared bitmap, with the borders that stay unscaled when it is
// drawn nine-sliced. Sprites are immutable and shared (std::shared_ptr<const Sprite>); two sprites
// may cut different rectangles from one bitmap, which may be painted only when first drawn.
struct Sprite {
    std::string name;
    SpriteTexture texture;
    // In the bitmap's pixels, from its top-left corner.
    Rect rect;
    // Left, bottom, right, top in pixels; all 0 for a picture that simply stretches.
    Vector4 border;
    // Normalised, from the bottom-left corner.
    Vector2 pivot{0.5f, 0.5f};
    // World units of a sprite drawn in 3D: its pixel size divided by this.
    float pixelsPerUnit = 100;

    // A sprite covering the whole bitmap.
    static std::shared_ptr<const Sprite> Whole(std::string name, std::shared_ptr<const Bitmap> texture, Vector4 border = {})
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        sprite->rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        sprite->texture = std::move(texture);
        sprite->border = border;
        return sprite;
    }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

} // namespace engine
