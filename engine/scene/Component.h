#pragma once

#include "engine/async/DelayedCalls.h"
#include "engine/async/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject, created only by GameObject::AddComponent (a derived class
// needs a public constructor). The runtime calls the hooks:
// - Awake once, when the object is first active in the hierarchy (at once if it already is);
// - OnEnable / OnDisable whenever "enabled and the object active in the hierarchy" changes;
// - Start once, before the first Update (in the frame after it was enabled at the latest);
// - FixedUpdate at every fixed step of the physics clock while enabled (before Update, see Runtime);
// - Update and LateUpdate every frame while enabled;
// - OnDestroy once when destroyed, if Awake ran;
// - OnApplicationPause(true) when the application goes to the background (the window is
//   minimised, the desktop suspends) and OnApplicationPause(false) when it returns, while enabled.
// An exception from a hook is logged with the hook, the type and the object's path.
//
// Routines and delayed calls run while the object is active in the hierarchy, even while the
// component itself is disabled; they end when the object becomes inactive or the component goes.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _enabledState; }

    template<class T>
    T* GetComponent() const;
    template<class T>
    std::vector<T*> GetComponents() const;
    template<class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template<class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template<class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first suspension. On an object that is not active in
    // the hierarchy nothing runs: an error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Scaled frame time, like routines. The same rule as StartRoutine applies.
    InvokeHandle Invoke(double delaySeconds, std::function<void()> call);
    InvokeHandle InvokeRepeating(double delaySeconds, double intervalSeconds, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const InvokeHandle& handle);
    bool IsInvoking() const;

    // "Type on /Path/To/Object", as log lines name it.
    std::string Describe() const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks of a type that does not override them note so when first called, and the
    // runtime calls them no more: most components have none, and a frame visits them all.
    virtual void FixedUpdate() { _withoutHooks |= WITHOUT_FIXED_UPDATE; }
    virtual void Update() { _withoutHooks |= WITHOUT_UPDATE; }
    virtual void LateUpdate() { _withoutHooks |= WITHOUT_LATE_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Sets a field that the layout reads of this component; a different value stamps the change
    // on its transform (Transform::MarkChanged), so that kept layouts are computed again.
    template<class T, class V>
    void SetLayoutInput(T& field, V&& value)
    {
        const bool changed = !(field == value);
        field = std::forward<V>(value);
        if (changed)
            MarkTransformChanged();
    }
    void MarkTransformChanged();

private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;

    void DestroyNow() override;
    // Brings the hooks in line with the object's state; safe to call again at any time.
    void Reconcile();
    void StopHosted();
    bool CanHost(std::string_view what);
    void CallHook(const char* hook, void (Component::*method)());
    void CallPauseHook(bool paused);

    GameObject* _gameObject;
    std::ptrdiff_t _updateSlot = -1;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledState = false;
    bool _started = false;
    bool _destroying = false;
    bool _destroyCalled = false;
    bool _hosting = false;
    // The transform: no hooks and no frame calls.
    bool _passive = false;
    static constexpr std::uint8_t WITHOUT_FIXED_UPDATE = 1;
    static constexpr std::uint8_t WITHOUT_UPDATE = 2;
    static constexpr std::uint8_t WITHOUT_LATE_UPDATE = 4;
    std::uint8_t _withoutHooks = 0;
};

} // namespace engine

// The component lookups are defined there; every user of Component gets them.
#include "engine/scene/GameObject.h"
