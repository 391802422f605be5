/*
 * Chooses between two sprites by the profile's faction and puts the choice on the object's own
 * image. Build fetches both sprites beforehand, so SetData only selects.
 */
#include "ui/widgets/NpcLogo.h"

#include <string>

#include "base/Errors.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/profiles/INpcProfile.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void NpcLogo::SetData(const vorlApp::models::profiles::INpcProfile& profile)
{
    const std::string faction = profile.faction();
    SpritePtr picture;
    // The match is exact, including case: "Mafia" would end in the exception.
    if (faction == "lobos" || faction == "mafia")
        picture = npcImage;
    else if (faction == "scarecrow")
        picture = halloweenImage;
    else
        throw vorlApp::NotImplementedException("faction '" + faction + "' doesn't exist");
    if (auto* image = GetComponent<engine::Image>())
        image->SetSprite(std::move(picture));
}

void NpcLogo::Build(engine::GameObject& root)
{
    WidgetParts::Rect(root).SetSizeDelta({100, 100});
    root.AddComponent<engine::Image>();
    auto& logo = root.AddComponent<NpcLogo>();
    logo.npcImage = engine::SpriteLibrary::Get("logo_npc");
    logo.halloweenImage = engine::SpriteLibrary::Get("logo_halloween");
}

engine::Prefab NpcLogo::Template()
{
    return engine::Prefab("NpcLogo", &NpcLogo::Build);
}

} // namespace scene::ui
