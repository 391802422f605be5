/*
 * Builds the view objects of the player's town and of the battle locations, and wires their parts
 * together. Both paths create a game object under the parent, attach a view component and a camera
 * rig, and then let a scene builder fill the object. The town's scene builder returns its
 * contents, which are copied into the view and the camera; a location's builder receives the view
 * itself. The town also needs the lists from the loaded models and finishes by creating its
 * registered parts.
 */
#include "town/TownViewBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "town/ATownPart.h"
#include "town/BattleLocationTowns.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/scene/IntroFlight.h"
#include "town/scene/LocationScene.h"
#include "town/scene/TownLayout.h"
#include "town/scene/TownScene.h"
#include "ui/views/CameraRig.h"

#include <string>
#include <vector>

namespace vorlApp::town {
namespace {

// View needs a cameraController that accepts a Camera pointer, and LocationScene::Build must
// accept the view.
template<class View, class Camera>
View& BuildLocation(engine::GameObject& parent, const std::string& name, BattleLocation location)
{
    auto& object = engine::GameObject::Create(name, &parent);
    // Switched off before any component is attached, so the location is not active while it is put
    // together.
    object.SetActive(false);
    View& view = object.AddComponent<View>();
    auto& camera = scene::BuildCameraRig<Camera>(object, name + "Camera");
    camera.camera->SetBackgroundColor(LocationScene::SkyOf(location));
    // The battles' formations fill the width of a wide window: a narrower one sees more above and
    // below them rather than losing the outer slots at its sides.
    camera.camera->SetKeptAspect(static_cast<float>(engine::Screen::DEFAULT_WIDTH) / engine::Screen::DEFAULT_HEIGHT);
    view.cameraController = &camera;
    LocationScene::Build(object, location, view);
    return view;
}

// Gathers what the scene builder needs from the loaded constants. Without a con model both lists
// stay empty and the town is still built.
TownCatalogue CatalogueNow()
{
    TownCatalogue catalogue;
    if (auto con = models::Models::con()) {
        for (const auto& [type, building] : con->buildings)
            catalogue.buildingTypes.push_back(type);
        // The id comes from the decoration itself, not from the key it is stored under.
        for (const auto& [id, decoration] : con->townDecorations)
            catalogue.decorationIds.push_back(decoration.id);
    }
    return catalogue;
}

} // namespace

TownController& BuildTownView(engine::GameObject& parent)
{
    auto& object = engine::GameObject::Create("Town", &parent);
    TownController& town = object.AddComponent<TownController>();
    auto& camera = scene::BuildCameraRig<TownCameraController>(object, "TownCamera");
    camera.GetTransform().SetPosition(art::TownLayout::ToWorld(art::TownLayout::RIG_POSITION));
    // The pitch is the right-hand factor, so the rig tilts about its own x axis after the layout's
    // rotation has turned it.
    camera.GetTransform().SetRotation(art::TownLayout::Rotation() * engine::Quaternion::Euler(art::TownLayout::RIG_PITCH, 0, 0));
    camera.camera->SetBackgroundColor({0.59f, 0.77f, 0.91f, 1});
    camera.town = &town;
    IntroFlight::AddTo(camera);
    town.cameraController = &camera;

    // The rig has to exist by now: the scene is built with its object and its camera.
    TownSceneContents scene = TownScene::Build(object, CatalogueNow(), &camera.GetGameObject(), camera.camera.Get());
    camera.surface = scene.surface;
    town.buildingList = scene.buildings;
    town.townDecorations = scene.decorations;
    town.wall = scene.wall;
    town.wallRuin = scene.wallRuin;
    town.groupPatch = scene.groupPatch;
    town.birds = scene.birds;
    town.walkingPedestrians = scene.walkingPedestrians;
    town.groupColorMeshRenderers = scene.groupColorMeshRenderers;
    // Each registry entry holds a function that makes a part for this town. This runs last, so the
    // functions receive a town whose camera and scene fields are already set.
    for (const auto& entry : ATownPart::Registry().Entries())
        town.townParts.emplace_back(&entry.value(town));
    return town;
}

BattleLocationTowns BuildBattleLocationTowns(engine::GameObject& parent)
{
    // The entries follow the field order of BattleLocationTowns, and the braces evaluate them in
    // that order.
    return {
        BuildLocation<NpcTownController, NpcTownCameraController>(parent, "NpcTown", BattleLocation::Npc),
        BuildLocation<ChallengeTownController, ChallengeTownCameraController>(parent, "ChallengeTown", BattleLocation::Challenge),
        BuildLocation<GroupWarTownController, GroupWarTownCameraController>(parent, "GroupWarTown", BattleLocation::GroupWar),
        BuildLocation<TransportTownController, TransportTownCameraController>(parent, "TransportTown", BattleLocation::Transport),
        BuildLocation<OutpostTownController, OutpostTownCameraController>(parent, "OutpostTown", BattleLocation::Outpost),
        BuildLocation<HalloweenTownController, HalloweenTownCameraController>(parent, "HalloweenTown", BattleLocation::Halloween),
    };
}

} // namespace vorlApp::town
