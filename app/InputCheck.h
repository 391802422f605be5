#pragma once

#include "engine/event/Subscription.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp {

// With --input-check: a button in the middle of the loading screen; clicking it writes CLICKED to
// the log and ends the run, which shows that the window's clicks reach the scene. (The desktop
// test under a virtual display clicks it.)
// FIXME: until the UI toolkit is merged the button is a 3D block found through the camera's
// physics raycaster; it becomes a UI button then.
class InputCheck final : public engine::Component {
public:
    static constexpr const char* CLICKED = "input check: the button was clicked";

    // Adds the check to the scene being built.
    static InputCheck& Add();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput(const engine::InputEvent& event);
    engine::GameObject* ObjectAt(engine::Vector2 screenPosition) const;

    engine::WeakRef<engine::GameObject> _button;
    engine::WeakRef<engine::GameObject> _pressed;
    engine::Subscription _input;
};

} // namespace vorlApp
