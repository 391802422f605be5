#pragma once

#include "ui/transitions/ATransition.h"

namespace scene::transitions {

// Between two states of one view: the camera pans while the screen fades out and in, the states
// switching at full black. Between two views: fade out, switch, then pan from where the target
// camera was left while fading in. A refused fade is logged and skipped, as with the fade.
class FadeAndPanTransition final : public ATransition {
public:
    constexpr FadeAndPanTransition() = default;

protected:
    engine::Promise<void> DoRun(ViewStatePtr origin, ViewStatePtr target) const override;
};

} // namespace scene::transitions
