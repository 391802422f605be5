#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {

// The game scene's small notice that the link to the server is down: it shows while the link is
// known to be down (SocketConnection::IsDown) and goes once "initApp" succeeded again. It takes
// no taps, so the town stays playable under it; what the player does meanwhile waits for the link.
class LinkNotice final : public engine::Component {
public:
    // The notice's text and its English form, for a run without the server's texts.
    static constexpr const char* TEXT_KEY = "connection.lost";
    static constexpr const char* DEFAULT_TEXT = "The connection to the server is lost. Reconnecting...";

    // The notice, shown and hidden; this component's own object stays active.
    engine::WeakRef<engine::GameObject> notice;
    engine::WeakRef<engine::Text> text;

    bool IsShowing() const;

    // Builds the notice, hidden, near the top of the overlay.
    static LinkNotice& Build(engine::GameObject& overlay);

protected:
    void Update() override;

private:
    void Show(bool show);
};

} // namespace scene::ui
