#pragma once

#include "ui/transitions/ATransition.h"

namespace scene::transitions {

// Leaves, enters and puts the target camera into the target pose, all within Run.
class InstantTransition final : public ATransition {
public:
    constexpr InstantTransition() = default;

protected:
    engine::Promise<void> DoRun(ViewStatePtr origin, ViewStatePtr target) const override;
};

} // namespace scene::transitions
