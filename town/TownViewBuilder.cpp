#include "town/TownViewBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "town/BattleLocationTowns.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "ui/views/CameraRig.h"

namespace vorlApp::town {
namespace {

void AddGround(engine::GameObject& parent, engine::Color color)
{
    auto& sun = engine::GameObject::Create("Sun", &parent);
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, 0.8f);

    auto& ground = engine::GameObject::Create("Ground", &parent);
    auto mesh = engine::MeshBuilder::Plane({60, 60}, 12, 12);
    ground.AddComponent<engine::MeshFilter>(mesh);
    ground.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Ground", color));
    ground.AddComponent<engine::MeshCollider>(mesh);
}

template<class T>
T& BuildLocation(engine::GameObject& parent, const std::string& name)
{
    auto& object = engine::GameObject::Create(name, &parent);
    object.SetActive(false);
    T& town = object.AddComponent<T>();
    town.cameraController = &scene::BuildCameraRig<BattleLocationCameraController>(object, name + "Camera");
    return town;
}

} // namespace

TownController& BuildTownView(engine::GameObject& parent)
{
    auto& object = engine::GameObject::Create("Town", &parent);
    TownController& town = object.AddComponent<TownController>();
    auto& camera = scene::BuildCameraRig<TownCameraController>(object, "TownCamera");
    camera.GetTransform().SetPosition({0, 14, -18});
    camera.GetTransform().SetEulerAngles({28, 0, 0});
    camera.camera->SetBackgroundColor({0.55f, 0.75f, 0.92f, 1});
    town.cameraController = &camera;
    AddGround(object, {0.42f, 0.62f, 0.3f, 1});
    return town;
}

BattleLocationTowns BuildBattleLocationTowns(engine::GameObject& parent)
{
    return {
        BuildLocation<NpcTownController>(parent, "NpcTown"),
        BuildLocation<ChallengeTownController>(parent, "ChallengeTown"),
        BuildLocation<GroupWarTownController>(parent, "GroupWarTown"),
        BuildLocation<TransportTownController>(parent, "TransportTown"),
        BuildLocation<OutpostTownController>(parent, "OutpostTown"),
        BuildLocation<HalloweenTownController>(parent, "HalloweenTown"),
    };
}

} // namespace vorlApp::town
