#include "town/GroupPatch.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <charconv>

namespace vorlApp::town {

std::optional<GroupLogo> GroupLogo::Parse(const std::string& image)
{
    GroupLogo logo;
    int* parts[] = {&logo.background, &logo.middle, &logo.foreground};
    const char* at = image.data();
    const char* end = image.data() + image.size();
    for (std::size_t k = 0; k < 3; ++k) {
        auto [next, error] = std::from_chars(at, end, *parts[k]);
        if (error != std::errc() || next == at)
            return std::nullopt;
        at = next;
        if (k < 2) {
            if (at == end || *at != '.')
                return std::nullopt;
            ++at;
        }
    }
    if (at != end)
        return std::nullopt;
    return logo;
}

void GroupPatch::ShowLogo(const GroupLogo& logo)
{
    SetSprites(engine::SpriteLibrary::Get(fmt::format("logoGroupBackground/{}", logo.background)),
               engine::SpriteLibrary::Get(fmt::format("logoGroupMiddle/{}", logo.middle)),
               engine::SpriteLibrary::Get(fmt::format("logoGroupForeground/{}", logo.foreground)));
    Show(true);
}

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
