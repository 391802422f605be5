#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class HeadUpDisplayController;

// The HUD layer in code: the main HUD's corners with their counters and buttons, and the places of
// the other HUDs.
class HudBuilder {
public:
    static HeadUpDisplayController& Build(engine::GameObject& canvas);
};

} // namespace scene::ui
