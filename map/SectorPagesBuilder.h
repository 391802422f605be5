#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class OutpostDetailsPage;
class SectorDetailsPage;
class TransportDetailsPage;

// The window pages of the map's opponents, each hidden under the window's content object: a
// region's sector ("sectorDetails"), a transport's opponent ("transportDetails") and an outpost's
// robber ("outpostDetails").
class SectorPagesBuilder {
public:
    static SectorDetailsPage& SectorDetails(engine::GameObject& content);
    static TransportDetailsPage& TransportDetails(engine::GameObject& content);
    static OutpostDetailsPage& OutpostDetails(engine::GameObject& content);
};

} // namespace vorlApp::map
