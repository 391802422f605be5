#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

// The game menu, opened with the tag "menu". Every button plays the click first.
class MenuPage final : public Page {
public:
    static constexpr const char* TAG = "menu";

    // Kept for the scene's layout; no code reads them.
    engine::WeakRef<engine::GameObject> logoutButton;
    engine::WeakRef<engine::GameObject> logoutButtonPlaceholder;

    std::string GetTitle() const override;

    // The HUD's menu button: plays the click and opens the menu (closes it when it is open).
    static void Open();

    void OnContentButtonClick(const std::string& contentTag);
    void OnShowProfileClick();
    void OnShowAchievementsClick();
    void OnShowQuestsClick();
    void OnOpenExternalClick(const std::string& type);
    void OnShowImprintClick();
    void OnShowLegalClick();
    void OnLogoutButtonClick();

    // "imprint_de" or "imprint_en" after the culture's language, likewise for "legal".
    static std::string LocalSite(const std::string& kind);
};

} // namespace scene::ui
