#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::core {

// A pool of instances of one template for content rebuilt on every redraw (list rows, icons).
// A redraw is one pass: Mark(), AddTo(container) once per row in the same order as last time (row i
// reuses object i), then Trim(), which detaches and hides the objects the pass did not need. Objects
// are never destroyed by the pool: it holds as many as its largest pass needed. T is the component
// of the template's root that callers fill in.
//
// The pool refers to its objects weakly. Someone else may destroy one (with its container, say);
// the next pass that needs it then makes a fresh instance in its place instead of touching it.
template<class T>
class GOPool {
public:
    class GOPoolEnumerator;

    // An empty prefab raises ArgumentNullException "template".
    static GOPool Create(engine::Prefab prefab)
    {
        if (!prefab)
            throw ArgumentNullException("template");
        return GOPool(std::move(prefab));
    }

    GOPool(GOPool&&) noexcept = default;
    GOPool& operator=(GOPool&&) noexcept = default;
    // Two pools sharing objects would give the same row out twice.
    GOPool(const GOPool&) = delete;
    GOPool& operator=(const GOPool&) = delete;

    // Opens a pass. A pass still open is reported and replaced: the objects it gave out beyond the
    // new pass's count then stay shown until a later pass reuses them.
    void Mark()
    {
        if (_prevNumInUse != -1)
            Debug::LogWarning("Mark() w/o Trim()");
        _prevNumInUse = _numInUse;
        _numInUse = 0;
    }

    // The next object of the pass, shown as the container's last child: a reused one keeps its
    // world position; a new one is placed by the AddInstance rule.
    T& AddTo(engine::GameObject& container)
    {
        const auto index = static_cast<std::size_t>(_numInUse);
        T* object = nullptr;
        if (index < _objects.size()) {
            object = _objects[index].Get();
            if (object) {
                engine::Transform& transform = object->GetTransform();
                transform.SetParent(&container.GetTransform(), true);
                // Re-parenting under the same container leaves the object where it was.
                transform.SetAsLastSibling();
                object->GetGameObject().SetActive(true);
            } else {
                object = &Extensions::AddInstance<T>(container, _template);
                _objects[index] = object;
            }
        } else if (index > _objects.size()) {
            throw InvalidOperationException(
                fmt::format("numInUse = {}, _objects.Count = {}", _numInUse, _objects.size()));
        } else {
            object = &Extensions::AddInstance<T>(container, _template);
            _objects.emplace_back(object);
        }
        ++_numInUse;
        return *object;
    }
    T& AddTo(engine::Component& container) { return AddTo(container.GetGameObject()); }

    // Closes the pass: the objects the previous pass used and this one did not are hidden and
    // detached (roots of their scene). Without an open pass: InvalidOperationException.
    void Trim()
    {
        if (_prevNumInUse == -1)
            throw InvalidOperationException("Trim() w/o Mark()");
        for (int i = _numInUse; i < _prevNumInUse; ++i) {
            if (T* object = _objects[static_cast<std::size_t>(i)].Get()) {
                // Hidden first, so that leaving an inactive container never wakes it at the root.
                object->GetGameObject().SetActive(false);
                object->GetTransform().SetParent(nullptr, true);
            }
        }
        _prevNumInUse = -1;
    }

    // Objects given out in the current pass.
    int Count() const { return _numInUse; }

    // The objects in use, as counted when the enumeration starts; objects destroyed by someone
    // else are skipped. Objects given out during the enumeration are not visited.
    GOPoolEnumerator begin() const { return GOPoolEnumerator(_objects, _numInUse); }
    std::default_sentinel_t end() const { return {}; }

    class GOPoolEnumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        GOPoolEnumerator() = default;
        T& operator*() const { return *(*_objects)[_index].Get(); }
        T* operator->() const { return (*_objects)[_index].Get(); }
        GOPoolEnumerator& operator++()
        {
            ++_index;
            SkipGone();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const GOPoolEnumerator& it, std::default_sentinel_t) { return it._index >= it._numInUse; }

    private:
        friend class GOPool;
        GOPoolEnumerator(const std::vector<engine::WeakRef<T>>& objects, int numInUse)
            : _objects(&objects), _numInUse(static_cast<std::size_t>(numInUse))
        {
            SkipGone();
        }
        void SkipGone()
        {
            while (_index < _numInUse && !(*_objects)[_index])
                ++_index;
        }

        // The list itself, not a copy: it may grow while the enumeration runs.
        const std::vector<engine::WeakRef<T>>* _objects = nullptr;
        std::size_t _numInUse = 0;
        std::size_t _index = 0;
    };

private:
    explicit GOPool(engine::Prefab prefab) : _template(std::move(prefab)) {}

    engine::Prefab _template;
    std::vector<engine::WeakRef<T>> _objects;
    int _numInUse = 0;
    int _prevNumInUse = -1;
};

} // namespace vorlApp::core
