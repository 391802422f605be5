#pragma once

#include "engine/async/Promise.h"
#include "ui/views/IViewState.h"

namespace scene::transitions {

// Moves the screen from one view state to another: leaves origin, enters target and brings the
// target's camera to its pose. The promise resolves once everything it started has finished; it
// never rejects. Transitions are shared, stateless objects.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual engine::Promise<void> Run(ViewStatePtr origin, ViewStatePtr target) const = 0;
};

} // namespace scene::transitions
