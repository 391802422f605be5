#pragma once

#include "engine/event/Subscription.h"
#include "ui/windows/FullscreenWindow.h"

namespace vorlApp::store {

// The fullscreen window "updateWarning": the client is too old for the server. Its one button
// opens the game's store page and ends the application.
class UpdateWarning final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "updateWarning";
    static constexpr const char* TYPE_NAME = "UpdateWarning";

    void OnUpdateClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _uiReady;
};

} // namespace vorlApp::store
