#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Group.h"

namespace engine {
class Transform;
}

namespace vorlApp::map {

class Region;
class Sector;

// The group-war region (mesh tag "groupWarRegion") with the ten sectors of a running war (tag
// "groupWarSector", in the order of the war's sectors), coloured by who holds them.
class GroupWarRegionController : public engine::Component {
public:
    engine::WeakRef<Region> region;
    std::vector<engine::WeakRef<Sector>> sectors;

    // Without a group or a war: one warning and nothing changes.
    void UpdateSectors();
    void HideSectors();
    void ShowSectors();
    int GetSectorIndex(const engine::Transform& transform) const;

    // The colour of sector i of the war, seen by the player of the group `groupID`: a battle
    // running over the holder (the player, the player's group, another player); no holder, a holder
    // that is no player, or an index the war has no sector for, is free.
    static engine::Color32 SectorColor(const models::Group::GroupWar& war, std::size_t index, int userID, int groupID);

protected:
    void Start() override;
};

} // namespace vorlApp::map
