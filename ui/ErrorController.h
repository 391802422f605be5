#pragma once

#include "core/AErrorScreen.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

// The loading screen's error overlay with its two panels: the network is unreachable, and the
// server's answer could not be read. The component sits on the overlay object, which it activates
// and deactivates; the panels are set up by the scene.
class ErrorController final : public vorlApp::core::AErrorScreen {
public:
    engine::WeakRef<engine::GameObject> networkNotReachable;
    engine::WeakRef<engine::GameObject> internalJson;

    void ShowNetworkNotReachable() override;
    void ShowInternalJson() override;
    void HideAllErrors() override;
    bool IsShowingError() const;
};

} // namespace scene::ui
