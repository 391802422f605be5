#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "map/RegionDisplayMode.h"
#include "models/Map.h"
#include "ui/views/CameraState.h"

namespace engine {
class Transform;
}

namespace vorlApp::map {

class OutpostIcon;
class Region;
class Sector;

// One numbered region of the map: its mesh (object tag "region", a child of this object), its
// sectors (tag "sector", in the order of Map.sectors), shown while the region is zoomed, and the
// countdown of a robbery of its outpost. Its number is also its outpost's id when it has one.
class RegionController : public engine::Component {
public:
    // Set up by the builder.
    int regionID = 0;
    engine::WeakRef<Region> region;
    std::vector<engine::WeakRef<Sector>> sectors;
    engine::WeakRef<OutpostIcon> outpostIcon;

    // The region's number is an outpost id of the rules catalogue.
    bool isOutpost() const;
    // An outpost whose region the player has liberated.
    bool isUnlockedOutpost() const;

    void SetDisplayMode(RegionDisplayMode mode);
    RegionDisplayMode DisplayMode() const { return _mode; }
    static engine::Color32 ColorOf(RegionDisplayMode mode);

    // Colours and shows every sector from the current map.
    void UpdateSectors();
    // The region mesh shown, every sector hidden.
    void HideSectors();
    // UpdateSectors, then the region mesh hidden.
    void ShowSectors();
    // The index of the sector with that transform, -1 when none.
    int GetSectorIndex(const engine::Transform& transform) const;
    // "outpost." and the ware of the transport that serves this unlocked outpost, else "outpost".
    std::string getOutpostTag() const;
    // The camera pose that zooms on the region.
    scene::CameraStatePtr GetCenter() const;

    // The colour of sector i of the map: running battle over liberated over free; an index the
    // map has no sector for is free.
    static engine::Color32 SectorColor(const models::Map& map, std::size_t index);

private:
    RegionDisplayMode _mode = RegionDisplayMode::DEFAULT;
};

} // namespace vorlApp::map
