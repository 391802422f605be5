#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A handle to a scene object or component that reads as null once its target is destroyed.
// Compare with nullptr or test it like a pointer; Get() is the only way to the target. T may also
// be an interface that components implement (a lower layer's view of a higher one's component):
// the handle then follows the component behind it, and reads as null from the start when the
// target is no scene object at all.
template<class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : _target(target)
    {
        static_assert(std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>,
                      "a weak handle follows a scene object, or an interface a component implements");
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Object, T>)
            _life = static_cast<const Object*>(target)->LifeToken();
        else if (const auto* object = dynamic_cast<const Object*>(static_cast<const T*>(target)))
            _life = object->LifeToken();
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
