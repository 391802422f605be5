/*
 * Paints the sectors of a group war by holder and swaps them with the single war region.
 * ShowSectors updates the sectors before it hides the region's mesh, and HideSectors brings the
 * mesh back before it hides them. The position in `sectors` is the link to the model: entry i
 * takes its colour from the war's sector i, and GetSectorIndex turns a transform back into that i.
 */
#include "map/GroupWarRegionController.h"

#include <memory>
#include <string>

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "map/MapColors.h"
#include "map/Region.h"
#include "map/Sector.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"

namespace vorlApp::map {

using models::Models;

void GroupWarRegionController::Start()
{
    if (Region* mesh = region.Get())
        mesh->SetColor(MapColors::groupWarRegion);
}

// The first match wins, so the order of the tests matters. For user 7 in group 3, a sector held by
// user 7 is conqueredByMe although its holder is in group 3 too; user 8 of group 3 gives
// conqueredByGroup, and user 8 without a group conqueredByOpponent.
engine::Color32 GroupWarRegionController::SectorColor(const models::Group::GroupWar& war, std::size_t index, int userID, int groupID)
{
    if (index >= war.sectors.size())
        return MapColors::freeSector;
    const models::Group::GroupWar::Sector& sector = war.sectors[index];
    if (sector.dtBattleEnd)
        return MapColors::battledSector;
    // The cast gives null both for an empty owner and for one that is no user, so one test covers
    // both.
    const auto* owner = dynamic_cast<const models::profiles::IUserProfile*>(sector.owner.get());
    if (!owner)
        return MapColors::freeSector;
    if (owner->userID() == userID)
        return MapColors::conqueredByMe;
    const auto ownersGroup = owner->group();
    if (ownersGroup && ownersGroup->groupID() == groupID)
        return MapColors::conqueredByGroup;
    return MapColors::conqueredByOpponent;
}

void GroupWarRegionController::UpdateSectors()
{
    auto user = Models::user();
    auto group = Models::group();
    const bool hasGroup = user && user->hasGroup();
    if (!hasGroup || !group || !group->groupWar) {
        core::Debug::LogWarning(std::string("UpdateSectors() - hasGroup = ") + (hasGroup ? "True" : "False") +
                                ", groupWar = " + (group && group->groupWar ? "set" : "null"));
        return;
    }
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        Sector* sector = sectors[i].Get();
        // A missing sector is skipped but keeps its place, so the later indices still match the
        // war's.
        if (!sector)
            continue;
        sector->GetGameObject().SetActive(true);
        sector->SetColor(SectorColor(*group->groupWar, i, user->userID(), group->groupID()));
    }
}

void GroupWarRegionController::HideSectors()
{
    if (Region* mesh = region.Get())
        mesh->GetGameObject().SetActive(true);
    for (const auto& sector : sectors)
        if (Sector* s = sector.Get())
            s->GetGameObject().SetActive(false);
}

void GroupWarRegionController::ShowSectors()
{
    UpdateSectors();
    if (Region* mesh = region.Get())
        mesh->GetGameObject().SetActive(false);
}

int GroupWarRegionController::GetSectorIndex(const engine::Transform& transform) const
{
    // Compares addresses, so only the sector's own transform matches, not that of a child.
    for (std::size_t i = 0; i < sectors.size(); ++i)
        if (const Sector* sector = sectors[i].Get(); sector && &sector->GetTransform() == &transform)
            return static_cast<int>(i);
    return -1;
}

} // namespace vorlApp::map
