#pragma once

#include "engine/scene/Component.h"

namespace vorlApp {

// With --input-check: a button in the middle of the loading screen; clicking it writes CLICKED to
// the log and ends the run, which shows that the window's clicks reach the scene's buttons. (The
// desktop test under a virtual display clicks it.)
class InputCheck final : public engine::Component {
public:
    static constexpr const char* CLICKED = "input check: the button was clicked";

    // Adds the check's canvas and button to the scene being built; the scene needs an event system.
    static InputCheck& Add();

private:
    static void OnClick();
};

} // namespace vorlApp
