#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace vorlApp::store {

class DeviceManager;

// The page "settings": a row for each of the player's settings, the language, the account's
// logins, its reset and deletion, and the panel of its devices, which every opening hides.
class SettingsPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "settings";

    engine::WeakRef<DeviceManager> deviceManager;

    std::string GetTitle() const override;
    using Page::Show;
    void Show(const std::string& tag) override;
};

} // namespace vorlApp::store
