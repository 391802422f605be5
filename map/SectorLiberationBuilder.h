#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class SectorLiberation;

// The fullscreen window "sectorLiberation", hidden, under the overlay's fullscreen layer.
SectorLiberation& BuildSectorLiberation(engine::GameObject& layer);

} // namespace vorlApp::map
