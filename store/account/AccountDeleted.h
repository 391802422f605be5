#pragma once

#include "ui/windows/FullscreenWindow.h"

namespace vorlApp::store {

// The fullscreen window "accountDeleted": tells that the account is gone. It has no behaviour of
// its own, and nothing opens it yet.
class AccountDeleted final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "accountDeleted";
    static constexpr const char* TYPE_NAME = "AccountDeleted";
};

} // namespace vorlApp::store
