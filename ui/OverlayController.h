#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

class FeedbackController;

// The overlay of the game scene's UI root: it hosts the feedback queue and the fullscreen windows.
// FIXME: the dialog, the shop, the construction menu and the result windows join it with the UI
// work; fullscreen windows are only logged and recorded so far.
class OverlayController final : public engine::Component {
public:
    // The overlay of the loaded game scene, or null.
    static OverlayController* Current();

    engine::WeakRef<FeedbackController> feedback;

    // Opens the fullscreen window with this tag ("userBlocked", "updateWarning", "enterPin").
    void ShowFullscreen(const std::string& tag);
    void HideFullscreen();

    // The fullscreen window open now ("" when none) and every one opened so far.
    const std::string& FullscreenTag() const { return _fullscreen; }
    const std::vector<std::string>& FullscreenHistory() const { return _history; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _fullscreen;
    std::vector<std::string> _history;
};

} // namespace scene::ui
