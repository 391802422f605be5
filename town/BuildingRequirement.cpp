/*
 * Fills a requirement row with icon, name and level; a type that the constants don't know still
 * gets its name and level.
 */
#include "town/BuildingRequirement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"

namespace vorlApp::town {

void BuildingRequirement::SetData(const std::string& type, int level)
{
    auto con = models::Models::con();
    // Stays null when the constants or their entry for the type are missing, and the icon then
    // receives a null sprite.
    const models::constants::Building* rules = con ? con->buildings.Find(type) : nullptr;
    if (auto* icon = _icon.Get())
        icon->SetSprite(rules ? rules->iconTransparent : nullptr);
    if (auto* text = _textRequirement.Get())
        text->SetText(models::Localization::Get("building." + type + ".name"));
    if (auto* text = _textLevel.Get())
        text->SetText(models::Localization::Get("level") + " " + std::to_string(level));
}

} // namespace vorlApp::town
