#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class MapController;

// The world map under parent: the view object "Map" (inactive: the town is on screen when the
// game scene starts) with its camera rig "MapCamera" high above the ground looking straight down,
// the touch surface with the 31 numbered regions and their sectors, the group-war, happening,
// challenge and own-town regions, the transport paths, roads and icons, and the map's own canvas
// with the region marker, the loot panel and the countdowns.
MapController& BuildMapView(engine::GameObject& parent);

} // namespace vorlApp::map
