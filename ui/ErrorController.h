#pragma once

#include "core/AErrorScreen.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Text;
}

namespace scene::ui {

// The loading screen's error overlay with its panels: the network is unreachable, the server's
// answer could not be read, and the server cannot be reached (the link keeps trying). The
// component sits on the overlay object, which it activates and deactivates; the panels are set up
// by the scene.
class ErrorController final : public vorlApp::core::AErrorScreen {
public:
    // The text of the server panel and its English form, for a start without the server's texts.
    static constexpr const char* SERVER_NOT_REACHABLE_KEY = "loadingScreen.serverNotReachable";
    static constexpr const char* SERVER_NOT_REACHABLE_TEXT = "The server cannot be reached. The game keeps trying to connect.";

    engine::WeakRef<engine::GameObject> networkNotReachable;
    engine::WeakRef<engine::GameObject> internalJson;
    engine::WeakRef<engine::GameObject> serverNotReachable;
    engine::WeakRef<engine::Text> serverNotReachableText;

    void ShowNetworkNotReachable() override;
    void ShowInternalJson() override;
    void HideAllErrors() override;
    // The server panel, in the text table's words when it has them.
    void ShowServerNotReachable();
    void HideServerNotReachable();
    bool IsShowingError() const;
};

} // namespace scene::ui
