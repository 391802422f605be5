/*
 * Carries out the static operations on scene objects through the current Runtime. Destroy queues a
 * request there, while DestroyImmediate acts at once. Both ways of instantiating meet in
 * InstantiatePlaced, which builds the prefab in the staging scene, asks how to place it, and only
 * then moves it to its destination.
 */
#include "engine/scene/Object.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace engine {

void Object::Destroy(Object& target)
{
    if (dynamic_cast<Transform*>(&target))
        throw std::invalid_argument("a Transform cannot be destroyed; destroy its GameObject");
    Runtime::Current().RequestDestroy(target);
}

void Object::DestroyImmediate(Object& target)
{
    if (Runtime::Current().InHook())
        throw std::logic_error("DestroyImmediate inside a frame hook; use Destroy, which takes effect at the end of the frame");
    target.DestroyNow();
}

GameObject& Object::Instantiate(const Prefab& prefab, GameObject* parent, bool worldPositionStays)
{
    // The choice is fixed in advance, so the callback ignores the built root.
    return InstantiatePlaced(prefab, parent, [worldPositionStays](const GameObject&) { return worldPositionStays; });
}

GameObject& Object::InstantiateUnder(const Prefab& prefab, GameObject& parent,
                                     const std::function<bool(const GameObject& root)>& worldPositionStays)
{
    return InstantiatePlaced(prefab, &parent, worldPositionStays);
}

GameObject& Object::InstantiatePlaced(const Prefab& prefab, GameObject* parent,
                                      const std::function<bool(const GameObject& root)>& worldPositionStays)
{
    if (!prefab)
        throw std::invalid_argument("Instantiate needs a prefab");
    SceneManager& scenes = Runtime::Current().Scenes();
    // Staging keeps the instance outside the loaded scenes while the builder runs.
    GameObject& root = GameObject::CreateIn(prefab.Name(), nullptr, scenes.Staging());
    root._prefab = prefab;
    try {
        prefab.Build(root);
        // Asked after Build, because the answer may depend on what the builder added, and before
        // MoveTo, which needs it.
        bool keepWorld = worldPositionStays(root);
        if (parent)
            root.MoveTo(parent, nullptr, keepWorld);
        else
            root.MoveTo(nullptr, &scenes.RootTarget(), keepWorld);
    } catch (...) {
        // The half-built instance never woke, so it goes without running any hook.
        if (root._scene == &scenes.Staging())
            root.DestroyNow();
        // The caller gets the original exception. If the root had already left staging when it was
        // thrown, the instance stays where it is.
        throw;
    }
    return root;
}

void Object::DontDestroyOnLoad(GameObject& root)
{
    Runtime::Current().Scenes().DontDestroyOnLoad(root);
}

} // namespace engine
