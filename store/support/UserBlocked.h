#pragma once

#include "ui/windows/FullscreenWindow.h"

namespace vorlApp::store {

// The fullscreen window "userBlocked": the account is blocked. Its one button opens the operator's
// support page for this game (the external link "support") and ends the application.
class UserBlocked final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "userBlocked";
    static constexpr const char* TYPE_NAME = "UserBlocked";

    void OnSupportClick();
};

} // namespace vorlApp::store
