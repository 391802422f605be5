/*
 * Supplies the page's localized title and hides the device panel before the base class shows the
 * page, so that a panel left open does not reappear.
 */
#include "store/settings/SettingsPage.h"

#include "engine/scene/GameObject.h"
#include "models/Localization.h"
#include "store/settings/DeviceManager.h"

namespace vorlApp::store {

std::string SettingsPage::GetTitle() const
{
    return models::Localization::Get("settings");
}

void SettingsPage::Show(const std::string& tag)
{
    if (auto* panel = deviceManager.Get())
        panel->GetGameObject().SetActive(false);
    Page::Show(tag);
}

} // namespace vorlApp::store
