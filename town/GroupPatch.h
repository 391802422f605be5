#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class SpriteRenderer;
}

namespace vorlApp::town {

// The group's logo in a town scene: three layers drawn over one another.
class GroupPatch : public engine::Component {
public:
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* middle = nullptr;
    engine::SpriteRenderer* foreground = nullptr;

    void SetSprites(std::shared_ptr<const engine::Sprite> backgroundSprite, std::shared_ptr<const engine::Sprite> middleSprite,
                    std::shared_ptr<const engine::Sprite> foregroundSprite);
    void Show(bool show);
};

} // namespace vorlApp::town
