#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Prefab;

// Base of what lives in a scene: game objects and their components. Not copyable; refer to one
// that may go first through a WeakRef, which reads empty once it is destroyed.
//
// The statics need a Runtime. Destroy takes effect at the end of the frame (OnDisable everywhere,
// then OnDestroy, children first); until then the target is still there. DestroyImmediate is for
// tests and teardown: inside a hook of the frame it throws std::logic_error, because the caller's
// own walk of the tree may still hold the objects.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static void Destroy(Object& target);
    static void Destroy(Object* target)
    {
        if (target)
            Destroy(*target);
    }
    static void DestroyImmediate(Object& target);
    // Builds an instance of the prefab and places it under parent (or as a root of the scene that
    // receives new roots). With worldPositionStays the world placement the builder gave the root is
    // kept, otherwise its local one. The instance's name is the prefab's.
    static GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr, bool worldPositionStays = false);
    // The same under parent, with the placement chosen once the instance is built and before it is
    // placed, for rules that depend on what the builder made (its kind of transform):
    // worldPositionStays(root) decides. When it throws, the unplaced instance goes without running
    // a hook and the exception reaches the caller.
    static GameObject& InstantiateUnder(const Prefab& prefab, GameObject& parent,
                                        const std::function<bool(const GameObject& root)>& worldPositionStays);
    // Keeps a root object, and everything below it, across scene loads.
    static void DontDestroyOnLoad(GameObject& root);
    // Components of type T on objects active in the loaded scenes, in tree order.
    template<class T>
    static T* FindObjectOfType();
    template<class T>
    static std::vector<T*> FindObjectsOfType();

protected:
    Object() = default;
    // Empties every weak handle to this object; destructors call it first.
    void ExpireWeakRefs()
    {
        _life.reset();
        _expired = true;
    }

private:
    template<class>
    friend class WeakRef;
    friend class Runtime;

    virtual void DestroyNow() = 0;
    static GameObject& InstantiatePlaced(const Prefab& prefab, GameObject* parent,
                                         const std::function<bool(const GameObject& root)>& worldPositionStays);

    std::weak_ptr<void> LifeToken() const
    {
        if (_expired)
            return {};
        if (!_life)
            _life = std::make_shared<char>();
        return _life;
    }

    mutable std::shared_ptr<char> _life;
    bool _expired = false;
};

} // namespace engine
