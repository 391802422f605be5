#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class MapController;

// The world map under parent: the view object "Map" (inactive: the town is on screen when the
// game scene starts) with its camera rig "MapCamera" and one island in the sea.
// FIXME: the island stands in for the regions, sectors and outposts.
MapController& BuildMapView(engine::GameObject& parent);

} // namespace vorlApp::map
