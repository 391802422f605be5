/*
 * Looks up an opponent's name by its faction on each call, sends the profile to the matching
 * overload of a view, and reads the faction from JSON.
 */
#include "models/profiles/NpcProfile.h"

#include "base/Errors.h"
#include "models/Localization.h"
#include "models/profiles/IProfileView.h"

namespace vorlApp::models::profiles {

std::string NpcProfile::name() const
{
    if (_faction == "lobos" || _faction == "mafia")
        return Localization::Get("npc");
    if (_faction == "scarecrow")
        return Localization::Get("HalloweenEvent.bossSector.bossName");
    // Neither the constructor nor from_json checks the faction, so an unknown or unset one only
    // shows up here.
    throw NotImplementedException("faction '" + _faction + "' doesn't exist");
}

void NpcProfile::Accept(IProfileView& view) const
{
    view.Visit(static_cast<const INpcProfile&>(*this));
}

void from_json(const engine::Json& json, NpcProfile& profile)
{
    engine::ReadInto(json, "faction", profile._faction);
}

} // namespace vorlApp::models::profiles
