#pragma once

#include "engine/scene/Vector2.h"
#include "ui/hud/AInfoOverlay.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

// The info panel at the bottom of the HUD: it slides up out of the screen's lower edge to open and
// back down to close, leaving its handle above the edge. Open and closed are the poses it rests in
// or slides to: a panel sliding closed already counts as closed, so that two views shown in one
// frame (an attack's setup replaced by its replay) fold it away once and never open it again.
// FIXME: the panel's sections (the chat previews, the quest tracker, their switch and join
// buttons and the group-message icon) come with the chat and the quests; until then it is empty.
class InfoOverlay final : public AInfoOverlay {
public:
    static constexpr engine::Vector2 SIZE{400, 150};
    static constexpr float SLIDE_SECONDS = 0.25f;
    // The lower edge of the open panel above the screen's.
    static constexpr float OPEN_MARGIN = 8;

    bool IsOpen() const override { return _open; }
    void ToggleOverlay() override;
    // The handle: the click, then the toggle.
    void OnToggleClick();

    // The closed panel, hidden until the player's setting shows it, at the bottom middle of `hud`.
    static InfoOverlay& Build(engine::GameObject& hud);

protected:
    void Update() override;

private:
    float PoseY(bool open) const { return open ? SIZE.y + OPEN_MARGIN : 0; }

    bool _open = false;
    float _fromY = 0;
    float _elapsed = SLIDE_SECONDS;
};

} // namespace scene::ui
