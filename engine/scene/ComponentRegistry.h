#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind (cameras, renderers, lights, colliders) in the order they
// were enabled: a component adds itself in OnEnable and removes itself in OnDisable and in its
// destructor. Main thread only; walkers copy All() when what they call may enable or disable.
template<class T>
class ComponentRegistry {
public:
    static void Add(T& component)
    {
        auto& all = Entries();
        if (std::find(all.begin(), all.end(), &component) == all.end())
            all.push_back(&component);
    }
    static void Remove(T& component) { std::erase(Entries(), &component); }
    static const std::vector<T*>& All() { return Entries(); }

private:
    static std::vector<T*>& Entries()
    {
        static std::vector<T*> entries;
        return entries;
    }
};

} // namespace engine
