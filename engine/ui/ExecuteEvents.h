#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Calls a handler interface on the components of an object. Every call is guarded: a handler that
// throws is logged with the handler and the component, and only that call ends.
class ExecuteEvents {
public:
    // Calls every enabled component of target (if active) that implements H; false when none does.
    template<class H, class F>
    static bool Execute(GameObject* target, std::string_view what, F&& call)
    {
        if (!target || !target->ActiveInHierarchy())
            return false;
        bool any = false;
        // Handlers may add or remove components; the list is taken first and each entry checked
        // again through a handle.
        std::vector<WeakRef<Component>> components;
        for (Component* component : target->GetComponents<Component>())
            if (dynamic_cast<H*>(component))
                components.emplace_back(component);
        for (const WeakRef<Component>& handle : components) {
            Component* component = handle.Get();
            if (!component || !component->IsActiveAndEnabled())
                continue;
            any = true;
            try {
                call(*dynamic_cast<H*>(component));
            } catch (...) {
                LogCurrentException(std::string(what) + " of " + component->Describe());
            }
        }
        return any;
    }

    // The object itself or its nearest ancestor with an enabled component implementing H.
    template<class H>
    static GameObject* GetEventHandler(GameObject* start)
    {
        for (GameObject* object = start; object; object = object->Parent()) {
            if (!object->ActiveInHierarchy())
                continue;
            for (Component* component : object->GetComponents<Component>())
                if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component))
                    return object;
        }
        return nullptr;
    }

    // Execute on GetEventHandler(start); the object that handled it, or null.
    template<class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, std::string_view what, F&& call)
    {
        GameObject* handler = GetEventHandler<H>(start);
        if (handler)
            Execute<H>(handler, what, call);
        return handler;
    }
};

} // namespace engine
