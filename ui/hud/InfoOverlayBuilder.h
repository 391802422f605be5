#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class InfoOverlay;

// The closed info panel, hidden until the player's setting shows it, at the bottom middle of
// `hud`: its handle, the header, the switch button and the group-message icon over the chat
// preview, the quest tracker and the cover of the switched-off global chat with its join button.
InfoOverlay& BuildInfoOverlay(engine::GameObject& hud);

} // namespace scene::ui
