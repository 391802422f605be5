#include "map/MapViewBuilder.h"

#include <memory>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "map/MapCameraController.h"
#include "map/MapController.h"
#include "ui/views/CameraRig.h"

namespace vorlApp::map {
namespace {

engine::GameObject& AddPlane(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Color color)
{
    auto& plane = engine::GameObject::Create(name, &parent);
    auto mesh = engine::MeshBuilder::Plane(size, 10, 10);
    plane.AddComponent<engine::MeshFilter>(mesh);
    plane.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
    plane.AddComponent<engine::MeshCollider>(mesh);
    return plane;
}

} // namespace

MapController& BuildMapView(engine::GameObject& parent)
{
    auto& object = engine::GameObject::Create("Map", &parent);
    object.SetActive(false);
    MapController& map = object.AddComponent<MapController>();
    auto& camera = scene::BuildCameraRig<MapCameraController>(object, "MapCamera");
    camera.GetTransform().SetPosition({0, 30, -22});
    camera.GetTransform().SetEulerAngles({55, 0, 0});
    camera.camera->SetBackgroundColor({0.1f, 0.22f, 0.38f, 1});
    map.camera = &camera;

    auto& sun = engine::GameObject::Create("Sun", &object);
    sun.GetTransform().SetEulerAngles({60, 20, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, 0.8f);
    AddPlane(object, "Sea", {120, 120}, {0.16f, 0.38f, 0.62f, 1});
    auto& island = AddPlane(object, "Island", {24, 16}, {0.78f, 0.7f, 0.45f, 1});
    island.GetTransform().SetPosition({0, 0.05f, 0});
    return map;
}

} // namespace vorlApp::map
