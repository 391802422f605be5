#include "app/InputCheck.h"

#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace vorlApp {

InputCheck& InputCheck::Add()
{
    auto& root = engine::GameObject::Create("InputCheck");
    auto& button = engine::GameObject::Create("Button", &root);
    // In front of the loading screen's camera, which stands at the origin looking along +z.
    button.GetTransform().SetPosition({0, 0, 8});
    const engine::Vector3 size{2.4f, 1.2f, 0.4f};
    button.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box(size));
    auto material = std::make_shared<engine::Material>("Button", engine::Color{0.95f, 0.55f, 0.1f, 1});
    material->SetShading(engine::Shading::Unlit);
    button.AddComponent<engine::MeshRenderer>(material);
    button.AddComponent<engine::BoxCollider>(size);
    auto& check = root.AddComponent<InputCheck>();
    check._button = &button;
    return check;
}

void InputCheck::OnEnable()
{
    _input = engine::Input::Events().Subscribe([this](const engine::InputEvent& event) { OnInput(event); });
}

void InputCheck::OnDisable()
{
    _input = {};
}

engine::GameObject* InputCheck::ObjectAt(engine::Vector2 screenPosition) const
{
    std::vector<engine::WorldHit> hits;
    for (engine::IWorldRaycaster* raycaster : engine::WorldRaycasters::Sorted()) {
        raycaster->RaycastAll(screenPosition, hits);
        if (!hits.empty())
            return hits.front().gameObject;
    }
    return nullptr;
}

void InputCheck::OnInput(const engine::InputEvent& event)
{
    if (event.pointerId != engine::InputEvent::MOUSE_LEFT && event.pointerId != 0)
        return;
    if (event.type == engine::InputEventType::PointerDown) {
        _pressed = ObjectAt(event.position);
    } else if (event.type == engine::InputEventType::PointerUp) {
        engine::GameObject* released = ObjectAt(event.position);
        const bool clicked = released && released == _pressed.Get() && released == _button.Get();
        _pressed = nullptr;
        if (clicked) {
            engine::Log::Info(CLICKED);
            engine::DeviceServices::Instance().Quit();
        }
    }
}

} // namespace vorlApp
