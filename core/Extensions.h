#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <ranges>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Plane.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ray.h"

namespace vorlApp::core {

// Small operations over scene objects that pages and views share. Templates are prefabs.
//
// Placing an instance under a parent: without an override, a plain object keeps its world
// position and a layout rectangle (a RectTransform, a UI element) keeps its local layout; an
// override decides explicitly. Instances are placed while they are built, before any of their
// components wakes, so nothing sees the instance anywhere but under its parent.
class Extensions {
public:
    static void SetActive(engine::Component& component, bool active);
    // A snapshot of the direct children in child order, so the caller may re-parent them while
    // walking the list.
    static std::vector<engine::GameObject*> Children(const engine::GameObject& object);

    static engine::GameObject& AddInstance(engine::GameObject& parent, const engine::Prefab& prefab);
    // The instance's component of type T. An instance without one raises an ArgumentException
    // naming the template and T; no instance is left behind.
    template<class T>
    static T& AddInstance(engine::GameObject& parent, const engine::Prefab& prefab,
                          std::optional<bool> overrideWorldPositionStays = std::nullopt);
    template<class T>
    static T& AddInstance(engine::Component& parent, const engine::Prefab& prefab)
    {
        return AddInstance<T>(parent.GetGameObject(), prefab);
    }

    // "/Canvas/Panel/Name": every name from the root down, each after a "/".
    static std::string GetPath(const engine::GameObject& object);
    static std::string GetPath(const engine::Component& component);

    // The ray's point at the distance where it meets the plane. The hit flag is ignored: a ray
    // parallel to the plane gives its origin, a plane behind the origin a point behind it.
    static engine::Vector3 GetIntersection(const engine::Plane& plane, const engine::Ray& ray);

    // The last n items of source in their order (all of them when there are fewer). A null source
    // raises ArgumentNullException "source"; n <= 0 raises ArgumentException "N = <n> <= 0".
    template<std::ranges::input_range R>
    static std::deque<std::ranges::range_value_t<R>> TakeLast(R&& source, int n);
    template<std::ranges::input_range R>
    static std::deque<std::ranges::range_value_t<const R>> TakeLast(const R* source, int n);

private:
    static engine::GameObject& Place(engine::GameObject& parent, const engine::Prefab& prefab,
                                     std::optional<bool> overrideWorldPositionStays,
                                     bool (*hasComponent)(const engine::GameObject&), const std::type_info& component);
};

template<class T>
T& Extensions::AddInstance(engine::GameObject& parent, const engine::Prefab& prefab,
                           std::optional<bool> overrideWorldPositionStays)
{
    auto has = [](const engine::GameObject& root) { return root.GetComponent<T>() != nullptr; };
    return *Place(parent, prefab, overrideWorldPositionStays, has, typeid(T)).template GetComponent<T>();
}

template<std::ranges::input_range R>
std::deque<std::ranges::range_value_t<R>> Extensions::TakeLast(R&& source, int n)
{
    if (n <= 0)
        throw ArgumentException(fmt::format("N = {} <= 0", n));
    const auto capacity = static_cast<std::size_t>(n);
    std::deque<std::ranges::range_value_t<R>> queue;
    for (auto&& item : source) {
        if (queue.size() == capacity)
            queue.pop_front();
        queue.push_back(item);
    }
    return queue;
}

template<std::ranges::input_range R>
std::deque<std::ranges::range_value_t<const R>> Extensions::TakeLast(const R* source, int n)
{
    if (!source)
        throw ArgumentNullException("source");
    return TakeLast(*source, n);
}

} // namespace vorlApp::core
