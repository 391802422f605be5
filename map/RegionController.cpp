/*
 * Colours one region and switches it between two views: a single mesh, or its separate sectors.
 * The outpost tests combine the region's number with the rules catalogue and the player's
 * iteration, and the tag lookup builds on them. Sector colours are read from the current map when
 * UpdateSectors runs, so a later map change shows only after another call. Mesh and sectors are
 * weak references, and a missing one is skipped.
 */
#include "map/RegionController.h"

#include <memory>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "map/MapCameraController.h"
#include "map/MapColors.h"
#include "map/Region.h"
#include "map/Sector.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"

namespace vorlApp::map {

using models::Models;

bool RegionController::isOutpost() const
{
    auto con = Models::con();
    return con && con->outposts.Find(regionID) != nullptr;
}

bool RegionController::isUnlockedOutpost() const
{
    auto user = Models::user();
    // Strictly less: at iteration 5 the outpost of region 4 is unlocked, while that of region 5 is
    // not.
    return user && regionID < user->iteration() && isOutpost();
}

engine::Color32 RegionController::ColorOf(RegionDisplayMode mode)
{
    switch (mode) {
    case RegionDisplayMode::CONQUERED:
        return MapColors::conqueredRegion;
    case RegionDisplayMode::CONQUERED_OUTPOST:
        return MapColors::conqueredOutpostRegion;
    case RegionDisplayMode::OUTPOST:
        return MapColors::outpostRegion;
    case RegionDisplayMode::CURRENT:
        return MapColors::currentRegion;
    case RegionDisplayMode::DEFAULT:
    case RegionDisplayMode::GROUP:
    case RegionDisplayMode::OPPONENT:
        break;
    }
    return MapColors::defaultRegion;
}

void RegionController::SetDisplayMode(RegionDisplayMode mode)
{
    // Stored even when the mesh is gone, so DisplayMode() still reports the last mode set.
    _mode = mode;
    if (Region* mesh = region.Get())
        mesh->SetColor(ColorOf(mode));
}

engine::Color32 RegionController::SectorColor(const models::Map& map, std::size_t index)
{
    if (index >= map.sectors.size())
        return MapColors::freeSector;
    const models::Map::Sector& sector = map.sectors[index];
    if (map.activeBattles.Find(sector.sectorID))
        return MapColors::battledSector;
    return sector.isLiberated ? MapColors::conqueredSector : MapColors::freeSector;
}

void RegionController::UpdateSectors()
{
    auto current = Models::map();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        Sector* sector = sectors[i].Get();
        if (!sector)
            continue;
        sector->GetGameObject().SetActive(true);
        // Without a current map the sectors still appear, all in the free colour.
        sector->SetColor(current ? SectorColor(*current, i) : MapColors::freeSector);
    }
}

void RegionController::HideSectors()
{
    if (Region* mesh = region.Get())
        mesh->GetGameObject().SetActive(true);
    for (const auto& sector : sectors)
        if (Sector* s = sector.Get())
            s->GetGameObject().SetActive(false);
}

void RegionController::ShowSectors()
{
    UpdateSectors();
    if (Region* mesh = region.Get())
        mesh->GetGameObject().SetActive(false);
}

int RegionController::GetSectorIndex(const engine::Transform& transform) const
{
    // Compares addresses, so the transform must be the sector's own and not that of a child.
    // Missing sectors are passed over without shifting the indices behind them.
    for (std::size_t i = 0; i < sectors.size(); ++i)
        if (const Sector* sector = sectors[i].Get(); sector && &sector->GetTransform() == &transform)
            return static_cast<int>(i);
    return -1;
}

std::string RegionController::getOutpostTag() const
{
    if (isUnlockedOutpost())
        if (auto current = Models::map())
            for (const auto& [ware, transport] : current->transports)
                if (transport.outpostID == regionID) {
                    // The first transport of this outpost decides: if its ware is empty the search
                    // ends and the plain tag is returned.
                    if (!transport.wareType.empty())
                        return "outpost." + transport.wareType;
                    break;
                }
    return "outpost";
}

scene::CameraStatePtr RegionController::GetCenter() const
{
    engine::Vector3 position = GetTransform().Position();
    float height = position.y;
    if (const Region* mesh = region.Get()) {
        const engine::Transform& meshTransform = mesh->GetTransform();
        position = meshTransform.Position();
        height = position.y;
        // The bounds centre is in mesh space, so it is transformed to world space before its y is
        // used. Without a mesh asset the height stays at the y of the mesh's transform, and
        // without a region mesh at that of this object.
        if (const auto* filter = mesh->GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh())
            height = meshTransform.TransformPoint(filter->SharedMesh()->GetBounds().center).y;
    }
    const scene::CameraStatePtr& pose = MapCameraController::STATE_DEFAULT;
    // The axes are swapped here: world z plus 0.2 goes second and the height third. A mesh at x 3,
    // z 5 with its centre at height 1 gives {3, 5.2, 1}. Only the rotation comes from the default
    // pose.
    return std::make_shared<const scene::CameraState>(engine::Vector3{position.x, position.z + 0.2f, height}, pose->rotation, 11.5f,
        1.9f, scene::CameraLock::Free);
}

} // namespace vorlApp::map
