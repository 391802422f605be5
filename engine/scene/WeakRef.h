#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A handle to a scene object or component that reads as null once its target is destroyed.
// Compare with nullptr or test it like a pointer; Get() is the only way to the target.
template<class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : _target(target)
    {
        if (target)
            _life = static_cast<const Object*>(target)->LifeToken();
    }
    WeakRef(T& target) : WeakRef(&target) {}
    template<class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    WeakRef(const WeakRef<U>& other) : WeakRef(other.Get())
    {
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        _target = nullptr;
        _life.reset();
    }

    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace engine
