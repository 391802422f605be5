#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A node of the scene graph: a name, a tag, a layer, an active flag, a transform, components and
// ordered children. A parent owns its children and a scene its roots; callers hold references or
// WeakRefs, never ownership. An object is active in the hierarchy when it and all its ancestors
// are active, it is not being destroyed, and its scene is loaded.
class GameObject final : public Object {
public:
    // A new active object under parent, or a root of the scene that receives new roots (the scene
    // being built while a scene builder runs, otherwise the active scene).
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    // 0 to 31; anything else throws std::out_of_range.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    // Throws std::out_of_range.
    GameObject& GetChild(std::size_t index) const;
    // The children in order, as GameObject&. Do not change the children while iterating.
    auto Children() const
    {
        return _children | std::views::transform([](const std::unique_ptr<GameObject>& c) -> GameObject& { return *c; });
    }
    Scene& GetScene() const { return *_scene; }
    // "/Root/Child/Name": every name from the root down, each after a "/".
    std::string Path() const;
    // The prefab this object is an instance root of, if any.
    const Prefab* SourcePrefab() const { return _prefab ? &*_prefab : nullptr; }

    // Creates T(args...) on this object; it wakes at once when the object is active in the
    // hierarchy. A Transform subtype replaces the plain Transform (keeping its placement); any
    // reference to the old one is then invalid.
    template<class T, class... Args>
    T& AddComponent(Args&&... args);
    template<class T>
    T* GetComponent() const;
    template<class T>
    std::vector<T*> GetComponents() const;
    // Calls visit(T&) for each component of type T, in order, with no list made: for what runs
    // every frame. visit must not add or remove components of this object.
    template<class T, class Visit>
    void VisitComponents(Visit&& visit) const;
    // Depth first from this object; without includeInactive only objects active in the hierarchy.
    template<class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template<class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Calls visit(T&) for each T of GetComponentsInChildren, in the same order, with no list
    // made. visit must not change the hierarchy below this object.
    template<class T, class Visit>
    void VisitComponentsInChildren(Visit&& visit, bool includeInactive = false) const;
    // This object, then its ancestors.
    template<class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return _components.size(); }

    // An active object of the loaded scenes: by name anywhere (depth first, roots in order), or,
    // when the text holds a "/", by path from a root ("Canvas/Panel" or "/Canvas/Panel").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Visits active objects of the loaded scenes depth first until visit returns true.
    static void VisitActive(const std::function<bool(GameObject&)>& visit);

private:
    friend class Component;
    friend class Object;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    GameObject(std::string name, Scene& scene);

    static GameObject& CreateIn(std::string name, GameObject* parent, Scene& scene);
    void DestroyNow() override;
    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    void RemoveComponent(Component& component);

    // Hierarchy and activation.
    void MoveTo(GameObject* parent, Scene* scene, bool worldPositionStays);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void SetSceneRecursive(Scene* scene);
    void RefreshHierarchy();
    void RefreshFlags();
    void ReconcileTree(bool parentFirst);
    void ReconcileComponents();
    std::vector<GameObject*> ChildPointers() const;
    void MarkDestroying();
    void CallOnDestroy();
    GameObject* FindPath(std::string_view path, bool activeOnly);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    GameObject* _parent = nullptr;
    Scene* _scene;
    Transform* _transform = nullptr;
    // [0] is the transform.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::optional<Prefab> _prefab;
};

namespace detail {

// Hands the owner to the Component base constructor while AddComponent constructs.
class ComponentConstruction {
public:
    explicit ComponentConstruction(GameObject& owner);
    ~ComponentConstruction();
    ComponentConstruction(const ComponentConstruction&) = delete;
    ComponentConstruction& operator=(const ComponentConstruction&) = delete;
    static GameObject* Take();

private:
    GameObject* _previous;
};

} // namespace detail

template<class T, class... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent makes components");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(_transform))
            return *existing;
    }
    std::unique_ptr<T> component;
    {
        detail::ComponentConstruction construction(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *component;
    if constexpr (std::is_base_of_v<Transform, T>)
        ReplaceTransform(std::move(component));
    else
        AttachComponent(std::move(component));
    return result;
}

template<class T>
T* GameObject::GetComponent() const
{
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

// Whether a component is a T, remembered per dynamic type: a dynamic_cast that fails walks the
// whole class graph of the component's type, comparing type names, and what runs every frame asks
// it of every component. Per thread, as the scene belongs to the main thread.
template<class T>
bool ComponentIs(const Component& component)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        thread_local std::unordered_map<const std::type_info*, bool> known;
        const std::type_info* type = &typeid(component);
        auto it = known.find(type);
        if (it == known.end())
            it = known.emplace(type, dynamic_cast<const T*>(&component) != nullptr).first;
        return it->second;
    }
}

template<class T, class Visit>
void GameObject::VisitComponents(Visit&& visit) const
{
    for (const auto& component : _components)
        if (ComponentIs<T>(*component))
            if (auto* match = dynamic_cast<T*>(component.get()))
                visit(*match);
}

template<class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    return found;
}

template<class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (auto* match = GetComponent<T>())
        return match;
    for (const auto& child : _children)
        if (auto* match = child->GetComponentInChildren<T>(includeInactive))
            return match;
    return nullptr;
}

template<class T, class Visit>
void GameObject::VisitComponentsInChildren(Visit&& visit, bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
        return;
    VisitComponents<T>(visit);
    for (const auto& child : _children)
        child->VisitComponentsInChildren<T>(visit, includeInactive);
}

template<class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    VisitComponentsInChildren<T>([&found](T& match) { found.push_back(&match); }, includeInactive);
    return found;
}

template<class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* object = this; object; object = object->_parent)
        if (includeInactive || object->_activeInHierarchy)
            if (auto* match = object->GetComponent<T>())
                return match;
    return nullptr;
}

template<class T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template<class T>
std::vector<T*> Component::GetComponents() const
{
    return _gameObject->GetComponents<T>();
}

template<class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template<class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

template<class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template<class T>
T* Object::FindObjectOfType()
{
    T* found = nullptr;
    GameObject::VisitActive([&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template<class T>
std::vector<T*> Object::FindObjectsOfType()
{
    std::vector<T*> found;
    GameObject::VisitActive([&found](GameObject& object) {
        for (T* match : object.GetComponents<T>())
            found.push_back(match);
        return false;
    });
    return found;
}

} // namespace engine
