/*
 * Builds the root object of each of two scenes and returns it to the caller. Both builders hand
 * their root to one helper, which hangs an event system and the main camera below it. The loading
 * scene needs no more than that and a dark background; the game scene goes on to place the
 * returned camera and adds a light and a ground.
 */
#include "app/Backdrops.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace vorlApp {
namespace {

// The scene's event system and its camera.
engine::Camera& AddCamera(engine::GameObject& parent, engine::Color background)
{
    engine::GameObject::Create("EventSystem", &parent).AddComponent<engine::EventSystem>();
    auto& object = engine::GameObject::Create("Main Camera", &parent);
    object.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(background);
    object.AddComponent<engine::PhysicsRaycaster>();
    object.AddComponent<engine::AudioListener>();
    return camera;
}

} // namespace

engine::GameObject& AddLoadingBackdrop()
{
    auto& root = engine::GameObject::Create("Backdrop");
    AddCamera(root, {0.09f, 0.11f, 0.15f, 1});
    return root;
}

engine::GameObject& AddGameBackdrop()
{
    auto& root = engine::GameObject::Create("Backdrop");
    auto& camera = AddCamera(root, {0.55f, 0.75f, 0.92f, 1});
    camera.SetFieldOfView(40);
    // Tilted 35 degrees down from 14 units up, the view meets the ground about 20 units ahead (14
    // / tan 35), at z = 2, so the picture centres near the origin.
    camera.GetTransform().SetPosition({0, 14, -18});
    camera.GetTransform().SetEulerAngles({35, 0, 0});

    auto& sun = engine::GameObject::Create("Sun", &root);
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, 0.8f);

    auto& ground = engine::GameObject::Create("Ground", &root);
    // One mesh serves both the filter and the collider, so the surface a pointer ray hits is the
    // one that is drawn.
    auto mesh = engine::MeshBuilder::Plane({60, 60}, 12, 12);
    ground.AddComponent<engine::MeshFilter>(mesh);
    ground.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Ground", engine::Color{0.42f, 0.62f, 0.3f, 1}));
    ground.AddComponent<engine::MeshCollider>(mesh);
    return root;
}

} // namespace vorlApp
