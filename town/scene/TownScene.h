#pragma once

#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Renderer;
} // namespace engine

namespace vorlApp::town {

class BuildingController;
class DecorationController;
class GroupPatch;

// What the builder of a town scene made, for the view that runs it.
struct TownSceneContents {
    engine::GameObject* root = nullptr;
    // The ground that takes the drags, wheel turns and taps that hit no building.
    engine::GameObject* surface = nullptr;
    std::vector<BuildingController*> buildings;
    std::vector<DecorationController*> decorations;
    engine::GameObject* wall = nullptr;
    engine::GameObject* wallRuin = nullptr;
    GroupPatch* groupPatch = nullptr;
    engine::GameObject* birds = nullptr;
    engine::GameObject* walkingPedestrians = nullptr;
    std::vector<engine::Renderer*> groupColorMeshRenderers;
};

// What of the rules catalogue shapes the scene: the building types and the town decorations'
// ids. Empty lists (no catalogue yet) stand for the scene's own lists.
struct TownCatalogue {
    std::vector<std::string> buildingTypes;
    std::vector<int> decorationIds;
};

// Builds the own town under parent: the ground, the wall, a plot with its building for every
// building type of the catalogue (without one: of the scene's own list), its decorations, the
// group's flags and patch, the lanes with their pedestrians, the road with its cars, and the birds.
// The level labels sit on a screen-space canvas of the town and follow the camera (null: the main
// camera). Pointer events on the scene's objects go on to pointerTarget (the camera controller's
// object) when one is given.
class TownScene {
public:
    // The render layer of what the camera leaves out while another town is shown.
    static constexpr const char* IGNORE_DURING_VISIT_LAYER = "ignoreDuringVisit";
    // Registers the layer's name (once); returns its number.
    static int IgnoreDuringVisitLayer();

    static TownSceneContents Build(engine::GameObject& parent, const TownCatalogue& catalogue, engine::GameObject* pointerTarget = nullptr,
                                   engine::Camera* camera = nullptr);
    // Points every pointer relay of a built scene at the target.
    static void SetPointerTarget(const TownSceneContents& contents, engine::GameObject& target);
};

} // namespace vorlApp::town
