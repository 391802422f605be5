#pragma once

#include "ui/transitions/ATransition.h"

namespace scene::transitions {

// Fades the origin camera out to black, switches the views at full black with the target camera
// put into its pose, and fades the target camera in. A refused fade is logged and skipped: the
// switch happens without it.
class FadeTransition final : public ATransition {
public:
    constexpr FadeTransition() = default;

protected:
    engine::Promise<void> DoRun(ViewStatePtr origin, ViewStatePtr target) const override;
};

} // namespace scene::transitions
