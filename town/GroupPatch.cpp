#include "town/GroupPatch.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace vorlApp::town {

void GroupPatch::SetSprites(std::shared_ptr<const engine::Sprite> backgroundSprite, std::shared_ptr<const engine::Sprite> middleSprite,
                            std::shared_ptr<const engine::Sprite> foregroundSprite)
{
    if (background)
        background->SetSprite(std::move(backgroundSprite));
    if (middle)
        middle->SetSprite(std::move(middleSprite));
    if (foreground)
        foreground->SetSprite(std::move(foregroundSprite));
}

void GroupPatch::Show(bool show)
{
    GetGameObject().SetActive(show);
}

} // namespace vorlApp::town
