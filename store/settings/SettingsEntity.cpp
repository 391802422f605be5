/*
 * Ties a row to one named setting, with a subscription that repaints the row on changes while it
 * is enabled. A tap only asks for the toggle; the new look arrives through that subscription.
 */
#include "store/settings/SettingsEntity.h"

#include "engine/platform/Log.h"
#include "models/Settings.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void SettingsEntity::OnEnable()
{
    // settingName has to be set before the row is enabled, since it is read here.
    _setting = models::types::Settings::instance().at(settingName);
    _settingChanged = _setting->Changed.Add([this](bool) { Refresh(); });
    ASettingRow::OnEnable();
}

void SettingsEntity::OnDisable()
{
    _settingChanged = {};
    ASettingRow::OnDisable();
}

void SettingsEntity::Refresh()
{
    if (!_setting)
        return;
    const bool on = _setting->IsEnabled();
    Paint("setting_" + settingName, on ? "on" : "off", on);
}

void SettingsEntity::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_setting)
        return;
    engine::Log::Info("settings: asks for " + settingName + (_setting->IsEnabled() ? " off" : " on"));
    _setting->ToggleValue();
}

} // namespace vorlApp::store
