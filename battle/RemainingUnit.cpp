/*
 * Fills one unit type's cell with its icon, its count and a colour that tells how the type fared.
 * SetData picks the colour once and gives it to both widgets, so they agree.
 */
#include "battle/RemainingUnit.h"

#include "base/PlayerCulture.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace battle {

engine::Color RemainingUnit::GetUsedColor(int initial, int remaining)
{
    // Tested first, because a type that never took part also has none remaining: 0 of 0 is faint,
    // 0 of 50 is red.
    if (initial == 0)
        return naColor;
    return remaining != 0 ? survivedColor : killedColor;
}

std::string RemainingUnit::Numbers(int initial, int remaining)
{
    const engine::Culture& culture = vorlApp::core::PlayerCulture::Current();
    return culture.FormatNumber(remaining, "N0") + "/" + culture.FormatNumber(initial, "N0");
}

void RemainingUnit::SetData(const std::string& unitType, int initial, int remaining)
{
    const engine::Color color = GetUsedColor(initial, remaining);
    if (unitIcon) {
        auto con = vorlApp::models::Models::con();
        // A type the constants don't know keeps the sprite already there, but is still tinted.
        if (const vorlApp::models::constants::Unit* unit = con ? con->units.Find(unitType) : nullptr)
            unitIcon->SetSprite(unit->typeIcon);
        unitIcon->SetColor(color);
    }
    if (unitNumbers) {
        // Absent types show just the faint icon, without "0/0".
        unitNumbers->GetGameObject().SetActive(initial > 0);
        unitNumbers->SetText(Numbers(initial, remaining));
        unitNumbers->SetColor(color);
    }
}

} // namespace battle
