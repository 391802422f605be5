/*
 * Maintains the tree of objects, in which parents own their children and scenes own their roots.
 * Creating, moving, activating and destroying all end up in RefreshHierarchy, which works in two
 * passes: RefreshFlags first settles _activeInHierarchy for the whole subtree, then ReconcileTree
 * lets the components run their hooks, so that hooks see finished flags. Hooks may change the tree
 * themselves, so the walks that call them use copied child lists or indices. Lookups go depth
 * first through the roots of the loaded scenes.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace detail {
namespace {

// The owner waiting for the next Component constructor on this thread, or null when none is
// waiting.
thread_local GameObject* t_constructingOwner = nullptr;

} // namespace

// Scopes may nest. If a component's constructor adds a second component, the first owner has
// already been taken, so the inner scope saves null and puts null back.
ComponentConstruction::ComponentConstruction(GameObject& owner) : _previous(t_constructingOwner)
{
    t_constructingOwner = &owner;
}

ComponentConstruction::~ComponentConstruction()
{
    t_constructingOwner = _previous;
}

GameObject* ComponentConstruction::Take()
{
    // Taken once, so a component constructed later outside AddComponent is caught.
    return std::exchange(t_constructingOwner, nullptr);
}

} // namespace detail

GameObject::GameObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene)
{
    detail::ComponentConstruction construction(*this);
    // The transform gets its owner through the same scope as other components. It is added first,
    // which gives it index 0, where ReplaceTransform expects it.
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject()
{
    ExpireWeakRefs();
    // Children go first, last to first, then components, the transform last.
    auto children = std::move(_children);
    // The list is emptied before the children die, so code run by their destructors finds no
    // half-destroyed siblings here.
    _children.clear();
    // Popping from the back fixes the order; destroying the vector as a whole would not guarantee
    // it.
    while (!children.empty())
        children.pop_back();
    auto components = std::move(_components);
    _components.clear();
    while (!components.empty())
        components.pop_back();
}

GameObject& GameObject::Create(std::string name, GameObject* parent)
{
    if (parent)
        return CreateIn(std::move(name), parent, *parent->_scene);
    return CreateIn(std::move(name), nullptr, Runtime::Current().Scenes().RootTarget());
}

GameObject& GameObject::CreateIn(std::string name, GameObject* parent, Scene& scene)
{
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject& result = *object;
    // The parent must be set before RefreshHierarchy, which derives the active flag from it.
    result._parent = parent;
    if (parent)
        parent->_children.push_back(std::move(object));
    else
        scene._roots.push_back(std::move(object));
    result.RefreshHierarchy();
    return result;
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("layer {} of {} is outside 0 to 31", layer, Path()));
    _layer = layer;
}

void GameObject::SetActive(bool active)
{
    // Compares the object's own flag only. Activating a child of an inactive parent is still
    // recorded, but the child stays inactive in the hierarchy until the parent is activated.
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshHierarchy();
}

GameObject& GameObject::GetChild(std::size_t index) const
{
    if (index >= _children.size())
        throw std::out_of_range(fmt::format("child {} of {}, which has {}", index, Path(), _children.size()));
    return *_children[index];
}

std::string GameObject::Path() const
{
    std::vector<const GameObject*> chain;
    for (const GameObject* object = this; object; object = object->_parent)
        chain.push_back(object);
    std::string path;
    // The chain was gathered from the object upwards, so it is read backwards: Panel under Canvas
    // gives "/Canvas/Panel".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '/';
        path += (*it)->_name;
    }
    return path;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component& added = *component;
    _components.push_back(std::move(component));
    ChangeStamps::StructureChanged();
    // On an inactive object no hook runs yet; Awake follows when a later RefreshHierarchy makes
    // the object active.
    if (_activeInHierarchy)
        added.Reconcile();
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform)
{
    // An exact type comparison, so only a plain Transform can be replaced. AddComponent returns an
    // existing transform that already is a T, so this throws when a different special type is
    // requested.
    if (typeid(*_transform) != typeid(Transform))
        throw std::invalid_argument(fmt::format("{} already has a special transform", Path()));
    transform->_localPosition = _transform->_localPosition;
    transform->_localRotation = _transform->_localRotation;
    transform->_localScale = _transform->_localScale;
    _transform = transform.get();
    // The old transform is released after the swap, so the object always has one.
    std::unique_ptr<Component> old = std::exchange(_components[0], std::move(transform));
    ChangeStamps::StructureChanged();
    _transform->MarkChanged();
    // False, as for worldPositionStays in MoveTo: the local values were carried over and no world
    // placement was restored.
    _transform->OnTransformParentChanged(false);
}

void GameObject::RemoveComponent(Component& component)
{
    auto it = std::find_if(_components.begin(), _components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == _components.end())
        return;
    // Taken out of the list before it is erased, so the component's destructor runs at the end of
    // this method, when the list is consistent again.
    std::unique_ptr<Component> removed = std::move(*it);
    _components.erase(it);
    ChangeStamps::StructureChanged();
}

void GameObject::DestroyNow()
{
    if (_destroying)
        return;
    // The whole subtree is marked before any hook runs. From then on hooks can neither move these
    // objects nor start routines on their components.
    MarkDestroying();
    // The marked objects now count as inactive, so this runs the OnDisable hooks that are due,
    // before any OnDestroy.
    RefreshHierarchy();
    CallOnDestroy();
    // Takes ownership from the parent or scene, and the object is deleted when self goes out of
    // scope, so this must stay the last step.
    std::unique_ptr<GameObject> self = DetachFromOwner();
}

void GameObject::MarkDestroying()
{
    _destroying = true;
    for (auto& component : _components)
        component->_destroying = true;
    for (auto& child : _children)
        child->MarkDestroying();
}

void GameObject::CallOnDestroy()
{
    // Works on a copy of the list and checks the parent again, since an OnDestroy hook may change
    // the children. Children get OnDestroy before this object's own components.
    for (GameObject* child : ChildPointers())
        if (child->_parent == this)
            child->CallOnDestroy();
    // An index stays valid if a hook adds a component and the vector grows; the new component is
    // then reached too.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Set again for components added after MarkDestroying went through.
        component._destroying = true;
        component.StopHosted();
        if (component._awoken && !component._destroyCalled) {
            component._destroyCalled = true;
            component.CallHook("OnDestroy", &Component::OnDestroy);
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const
{
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Relies on the object being in its owner's list, where CreateIn and MoveTo put it. Moving the
    // pointer out first keeps the erase from deleting the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    ChangeStamps::StructureChanged();
    return self;
}

void GameObject::MoveTo(GameObject* parent, Scene* scene, bool worldPositionStays)
{
    if (_destroying)
        throw std::logic_error(fmt::format("{} is being destroyed and cannot move", Path()));
    if (parent) {
        // Starts at the new parent itself, so moving an object under itself is caught as well as
        // moving it under a descendant.
        for (const GameObject* p = parent; p; p = p->_parent)
            if (p == this)
                throw std::invalid_argument(fmt::format("cannot move {} under itself or its descendant {}", Path(), parent->Path()));
        if (parent->_destroying)
            throw std::logic_error(fmt::format("cannot move {} under {}, which is being destroyed", Path(), parent->Path()));
        // A given parent decides the scene; the scene argument counts only for a move to the
        // roots.
        scene = parent->_scene;
    }
    // Moving to the current owner changes nothing, not even the order among siblings.
    if (parent == _parent && scene == _scene)
        return;
    // World values depend on the ancestors, so they must be read while the old parent is still in
    // place.
    Vector3 position = _transform->Position();
    Quaternion rotation = _transform->Rotation();
    Vector3 scale = _transform->LossyScale();

    std::unique_ptr<GameObject> self = DetachFromOwner();
    _parent = parent;
    if (parent)
        parent->_children.push_back(std::move(self));
    else
        scene->_roots.push_back(std::move(self));
    if (scene != _scene)
        SetSceneRecursive(scene);
    _transform->MarkChanged();

    if (worldPositionStays) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->_transform->LossyScale() : Vector3::ONE;
        // World scale 6 under a parent of scale 2 gives a local scale of 3. On an axis where the
        // parent's scale is 0, the world value is used as it is.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        _transform->SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    _transform->OnTransformParentChanged(worldPositionStays);
    // Comes last, so hooks that run because of the move see the new parent, scene and placement.
    RefreshHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

void GameObject::RefreshHierarchy()
{
    // No shortcut when the flag did not change: inside an outer walk the flags are already set
    // for objects whose hooks have not run yet, and a move must still bring those up to date.
    ChangeStamps::StructureChanged();
    RefreshFlags();
    ReconcileTree(_activeInHierarchy);
}

void GameObject::RefreshFlags()
{
    // Only a root asks the scene whether it is loaded; other objects take the answer from their
    // parent, whose flag must therefore be computed first.
    _activeInHierarchy = _activeSelf && !_destroying && (_parent ? _parent->_activeInHierarchy : _scene->IsLoaded());
    for (auto& child : _children)
        child->RefreshFlags();
}

void GameObject::ReconcileTree(bool parentFirst)
{
    // Waking runs parents first, so children find their parents set up; going inactive runs
    // children first, as teardown does.
    if (parentFirst)
        ReconcileComponents();
    // Hooks may move children around; a child moved away has been brought up to date by its move.
    // None can be freed meanwhile: DestroyImmediate is refused inside hooks.
    for (GameObject* child : ChildPointers()) {
        // When waking, an inactive child is skipped with its whole branch. When going inactive,
        // every child still here is visited, and components already up to date do nothing.
        if (child->_parent != this || (parentFirst && !child->_activeInHierarchy))
            continue;
        child->ReconcileTree(parentFirst);
    }
    if (!parentFirst)
        ReconcileComponents();
}

void GameObject::ReconcileComponents()
{
    // Indexed because a hook may add components to this object while the loop runs.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Reconcile();
}

std::vector<GameObject*> GameObject::ChildPointers() const
{
    // A snapshot for walks that run hooks: changes to _children would invalidate iterators over
    // the list itself.
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (auto& child : _children)
        children.push_back(child.get());
    return children;
}

GameObject* GameObject::FindPath(std::string_view path, bool activeOnly)
{
    // Repeated slashes count as one: "a//b" leaves "/b" after the first name, and the next call
    // strips the slash. A trailing slash leaves an empty rest, which means the object reached.
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    if (path.empty())
        return this;
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto& child : _children) {
        if (child->_name != name || (activeOnly && !child->_activeInHierarchy))
            continue;
        // Siblings may share a name, so a failed branch does not end the search. For "A/B" with
        // two children named A, the second is tried if the first has no B.
        if (GameObject* found = child->FindPath(rest, activeOnly))
            return found;
    }
    return nullptr;
}

void GameObject::VisitActive(const std::function<bool(GameObject&)>& visit)
{
    std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        // Ends this branch only: below an inactive object nothing is active in the hierarchy.
        // True, in contrast, is passed up and stops the whole walk.
        if (!object._activeInHierarchy)
            return false;
        if (visit(object))
            return true;
        // Goes through the live child lists, so visit must not add, move or remove objects.
        for (auto& child : object._children)
            if (walk(*child))
                return true;
        return false;
    };
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
        for (auto& root : scene->_roots)
            if (walk(*root))
                return;
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    // Any slash selects the path search, so an object whose own name contains one is not found by
    // that name.
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        VisitActive([&](GameObject& object) {
            if (object._name != nameOrPath)
                return false;
            found = &object;
            return true;
        });
        return found;
    }
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        for (auto& root : scene->_roots) {
            if (root->_name != rootName || !root->_activeInHierarchy)
                continue;
            // Passing true requires each object along the path to be active. If the rest is not
            // found here, the next root of the same name is tried.
            if (GameObject* found = root->FindPath(rest, true))
                return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    GameObject* found = nullptr;
    VisitActive([&](GameObject& object) {
        if (object._tag != tag)
            return false;
        found = &object;
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    VisitActive([&](GameObject& object) {
        if (object._tag == tag)
            found.push_back(&object);
        // Returning false keeps the walk going, so all matches are collected, parents before their
        // children.
        return false;
    });
    return found;
}

} // namespace engine
