#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

// The loading screen's error overlay with its two panels: the network is unreachable, and the
// server's answer could not be read. The component sits on the overlay object, which it activates
// and deactivates; the panels are set up by the scene.
class ErrorController final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> networkNotReachable;
    engine::WeakRef<engine::GameObject> internalJson;

    void ShowNetworkNotReachable();
    void ShowInternalJson();
    void HideAllErrors();
    bool IsShowingError() const;
};

} // namespace scene::ui
