/*
 * Moves a component through its life with a handful of flags. SetEnabled and DestroyNow change a
 * flag and then call Reconcile, which compares the state that is due with the one recorded and
 * runs the missing hooks; GameObject calls the same method after changes in the hierarchy.
 * CallHook and CallPauseHook run the hooks and log what they throw. Routines and delayed calls are
 * passed to the current Runtime with this component as their owner, and _hosting records that
 * there may be some to stop.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {
namespace {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free. If
    // demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

// The owner comes from the open ComponentConstruction scope, not from an argument, so derived
// constructors need not pass it on. Without such a scope Take returns null and the constructor
// throws.
Component::Component() : _gameObject(detail::ComponentConstruction::Take())
{
    if (!_gameObject)
        throw std::logic_error("components are created with GameObject::AddComponent");
}

Component::~Component()
{
    ExpireWeakRefs();
    // Normally disabled and stopped before this; a forced teardown may skip that.
    if (auto* runtime = Runtime::TryCurrent()) {
        if (_updateSlot >= 0)
            runtime->UnregisterFromFrames(*this);
        // Both managers were given callbacks that capture this, so they must let go of them before
        // the memory is released.
        if (_hosting) {
            runtime->_routines.StopAll(this);
            runtime->_delayed.CancelAll(this);
        }
    }
}

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

void Component::MarkTransformChanged()
{
    GetTransform().MarkChanged();
}

const std::string& Component::Name() const
{
    return _gameObject->Name();
}

bool Component::CompareTag(std::string_view tag) const
{
    return _gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    ChangeStamps::StructureChanged();
    Reconcile();
}

std::string Component::Describe() const
{
    return fmt::format("{} on {}", TypeName(typeid(*this)), _gameObject->Path());
}

void Component::Reconcile()
{
    if (_passive)
        return;
    const GameObject& object = *_gameObject;
    // Read afresh at each use, because a hook may deactivate the object or destroy the component
    // between two steps.
    auto active = [&] { return object._activeInHierarchy && !_destroying; };
    if (active() && !_awoken) {
        // _enabled is not consulted here: a disabled component on an active object still gets
        // Awake, and OnEnable waits until it is enabled.
        _awoken = true;
        CallHook("Awake", &Component::Awake);
    }
    // Each hook may change the state again; the flags are set before it runs, so a nested call
    // sees the new state and the two never repeat a hook.
    bool wanted = active() && _enabled && _awoken;
    if (wanted != _enabledState) {
        // If OnEnable calls SetEnabled(false), the nested call finds true recorded and false
        // wanted, so OnDisable runs inside OnEnable and the outer call adds nothing.
        _enabledState = wanted;
        auto& runtime = Runtime::Current();
        if (wanted) {
            runtime.RegisterForFrames(*this);
            CallHook("OnEnable", &Component::OnEnable);
        } else {
            runtime.UnregisterFromFrames(*this);
            CallHook("OnDisable", &Component::OnDisable);
        }
    }
    if (!active())
        StopHosted();
}

void Component::StopHosted()
{
    if (!_hosting)
        return;
    _hosting = false;
    auto& runtime = Runtime::Current();
    runtime._routines.StopAll(this);
    runtime._delayed.CancelAll(this);
}

void Component::CallHook(const char* hook, void (Component::*method)())
{
    auto& runtime = Runtime::Current();
    // A counter, since hooks can trigger other hooks. The catch keeps an exception from skipping
    // the decrement below.
    ++runtime._hookDepth;
    try {
        (this->*method)();
    } catch (...) {
        LogCurrentException(fmt::format("{} of {}", hook, Describe()));
    }
    --runtime._hookDepth;
}

void Component::CallPauseHook(bool paused)
{
    auto& runtime = Runtime::Current();
    ++runtime._hookDepth;
    try {
        OnApplicationPause(paused);
    } catch (...) {
        LogCurrentException(fmt::format("OnApplicationPause of {}", Describe()));
    }
    --runtime._hookDepth;
}

void Component::DestroyNow()
{
    if (_passive)
        throw std::invalid_argument("a Transform cannot be destroyed; destroy its GameObject");
    if (_destroying)
        return;
    // With this set, Reconcile sees the component as inactive and runs OnDisable if it was
    // enabled, so OnDisable comes before OnDestroy.
    _destroying = true;
    ChangeStamps::StructureChanged();
    Reconcile();
    StopHosted();
    if (_awoken && !_destroyCalled) {
        // GameObject::CallOnDestroy tests the same flag, so OnDestroy runs once whichever path
        // gets there first.
        _destroyCalled = true;
        CallHook("OnDestroy", &Component::OnDestroy);
    }
    // Deletes this component: nothing may follow.
    _gameObject->RemoveComponent(*this);
}

bool Component::CanHost(std::string_view what)
{
    if (_gameObject->_activeInHierarchy && !_destroying) {
        // Set before anything is started and cleared only by StopHosted, so it may stay true after
        // the last routine has ended.
        _hosting = true;
        return true;
    }
    Log::Error(fmt::format("{} not started: {} is not active in the hierarchy", what, Describe()));
    return false;
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!CanHost("routine"))
        return {};
    // The description is passed as a callback, so the path is built when asked for and reflects
    // later renames or moves.
    return Runtime::Current()._routines.Start(this, [this] { return Describe(); }, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    Runtime::Current()._routines.Stop(handle, this);
}

void Component::StopAllRoutines()
{
    Runtime::Current()._routines.StopAll(this);
}

InvokeHandle Component::Invoke(double delaySeconds, std::function<void()> call)
{
    if (!CanHost("delayed call"))
        return {};
    return Runtime::Current()._delayed.Invoke(this, [this] { return Describe(); }, delaySeconds, std::move(call));
}

InvokeHandle Component::InvokeRepeating(double delaySeconds, double intervalSeconds, std::function<void()> call)
{
    if (!CanHost("repeating call"))
        return {};
    return Runtime::Current()._delayed.InvokeRepeating(this, [this] { return Describe(); }, delaySeconds,
                                                       intervalSeconds, std::move(call));
}

void Component::CancelInvoke()
{
    Runtime::Current()._delayed.CancelAll(this);
}

void Component::CancelInvoke(const InvokeHandle& handle)
{
    Runtime::Current()._delayed.Cancel(handle, this);
}

bool Component::IsInvoking() const
{
    return Runtime::Current()._delayed.AnyPending(this);
}

} // namespace engine
