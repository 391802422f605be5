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

void AddShape(engine::GameObject& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
              engine::Color color)
{
    auto& shape = engine::GameObject::Create(name, &parent);
    shape.AddComponent<engine::MeshFilter>(mesh);
    shape.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
    shape.AddComponent<engine::MeshCollider>(mesh);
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
    camera.camera->SetBackgroundColor({0.16f, 0.38f, 0.62f, 1});
    map.camera = &camera;

    auto& sun = engine::GameObject::Create("Sun", &object);
    sun.GetTransform().SetEulerAngles({60, 20, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, 0.8f);
    // The sea is the camera's background: a sea plane under the island would sort over parts of
    // it, as the world is drawn far to near without a depth buffer.
    AddShape(object, "Island", engine::MeshBuilder::Plane({24, 16}, 12, 8), {0.78f, 0.7f, 0.45f, 1});
    return map;
}

} // namespace vorlApp::map
