/*
 * Places prefab instances under a parent, lists children, gives scene paths and meets rays with
 * planes. Both ways of placing an instance hand InstantiateUnder a callback that looks at the new
 * root and answers whether it keeps its world position; the typed way also uses that callback to
 * refuse a root without the wanted component.
 */
#include "core/Extensions.h"

#include "base/Debug.h"
#include "engine/ui/RectTransform.h"

namespace vorlApp::core {
namespace {

bool KeepsWorldPosition(const engine::GameObject& root, std::optional<bool> overrideWorldPositionStays)
{
    // Tests whether an override was given, not its value, so an explicit false holds for a plain
    // object too.
    if (overrideWorldPositionStays)
        return *overrideWorldPositionStays;
    return dynamic_cast<const engine::RectTransform*>(&root.GetTransform()) == nullptr;
}

} // namespace

void Extensions::SetActive(engine::Component& component, bool active)
{
    component.GetGameObject().SetActive(active);
}

std::vector<engine::GameObject*> Extensions::Children(const engine::GameObject& object)
{
    std::vector<engine::GameObject*> children;
    children.reserve(object.ChildCount());
    for (engine::GameObject& child : object.Children())
        children.push_back(&child);
    return children;
}

engine::GameObject& Extensions::AddInstance(engine::GameObject& parent, const engine::Prefab& prefab)
{
    return engine::Object::InstantiateUnder(prefab, parent, [](const engine::GameObject& root) {
        return KeepsWorldPosition(root, std::nullopt);
    });
}

engine::GameObject& Extensions::Place(engine::GameObject& parent, const engine::Prefab& prefab,
                                      std::optional<bool> overrideWorldPositionStays,
                                      bool (*hasComponent)(const engine::GameObject&), const std::type_info& component)
{
    return engine::Object::InstantiateUnder(prefab, parent, [&](const engine::GameObject& root) {
        // The AddInstance template dereferences the component of the returned root without a test
        // of its own and relies on this throw.
        if (!hasComponent(root))
            throw ArgumentException(
                fmt::format("template {} has no component {}", prefab.Name(), Debug::TypeName(component)));
        return KeepsWorldPosition(root, overrideWorldPositionStays);
    });
}

std::string Extensions::GetPath(const engine::GameObject& object)
{
    return object.Path();
}

std::string Extensions::GetPath(const engine::Component& component)
{
    return component.GetGameObject().Path();
}

engine::Vector3 Extensions::GetIntersection(const engine::Plane& plane, const engine::Ray& ray)
{
    // The zero stands if Raycast writes no distance; the result is then the ray's origin.
    float enter = 0;
    plane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

} // namespace vorlApp::core
