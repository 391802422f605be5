/*
 * Reads a group's logo string into three numbers and shows the matching sprites on three
 * renderers. ShowLogo waits for the sprite registry through the subscription in _loaded, whose
 * callback sets the sprites and activates the object. Show(false) resets that subscription first,
 * so a late load cannot bring a hidden patch back.
 */
#include "town/GroupPatch.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/ResourceHolder.h"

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
        // A blank, a plus sign or a number too large for int ends here; a minus sign is accepted.
        if (error != std::errc() || next == at)
            return std::nullopt;
        at = next;
        if (k < 2) {
            // "3.12.7" gives 3, 12 and 7, while "3.12" fails here after its second number.
            if (at == end || *at != '.')
                return std::nullopt;
            ++at;
        }
    }
    // Refuses leftovers, such as the last dot of "3.12.7.".
    if (at != end)
        return std::nullopt;
    return logo;
}

void GroupPatch::ShowLogo(const GroupLogo& logo)
{
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([this, logo](scene::ui::ResourceHolder& resources) {
        SetSprites(resources.logoGroupBackgroundNamed.Item(logo.background), resources.logoGroupMiddleNamed.Item(logo.middle),
                   resources.logoGroupForegroundNamed.Item(logo.foreground));
        GetGameObject().SetActive(true);
    });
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
    if (!show)
        _loaded.Reset();
    GetGameObject().SetActive(show);
}

} // namespace vorlApp::town
