#pragma once

#include "ui/transitions/ATransition.h"

namespace scene::transitions {

// Leaves and enters at once, then pans the target camera from its present pose to the target pose
// over the following frames.
class PanTransition final : public ATransition {
public:
    constexpr PanTransition() = default;

protected:
    engine::Promise<void> DoRun(ViewStatePtr origin, ViewStatePtr target) const override;
};

} // namespace scene::transitions
