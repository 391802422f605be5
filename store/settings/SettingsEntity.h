#pragma once

#include <string>

#include "models/ChangeSubscription.h"
#include "store/settings/ASettingRow.h"

namespace vorlApp::models::types {
class Settings;
}

namespace vorlApp::store {

// A switch of one of the player's settings, by its name. A tap asks the server for the opposite
// value; the row shows the new value only once the user model brings it.
class SettingsEntity : public ASettingRow {
public:
    std::string settingName;

    void Refresh() override;
    void OnButtonClick() override;

protected:
    // An unknown setting name is an error of the page's layout: it throws.
    void OnEnable() override;
    void OnDisable() override;
    bool FollowsUser() const override { return false; }

private:
    models::types::Settings* _setting = nullptr;
    models::ChangeSubscription _settingChanged;
};

} // namespace vorlApp::store
