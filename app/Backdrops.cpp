#include "app/Backdrops.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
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
    // The views bring their own cameras.
    auto& root = engine::GameObject::Create("Backdrop");
    engine::GameObject::Create("EventSystem", &root).AddComponent<engine::EventSystem>();
    return root;
}

} // namespace vorlApp
