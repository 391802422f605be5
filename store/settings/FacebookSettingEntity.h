#pragma once

#include "store/settings/ASettingRow.h"

namespace vorlApp::store {

// The Facebook login of the account: "connected" once linked, when taps do nothing; otherwise a
// tap links the player's Facebook login.
class FacebookSettingEntity final : public ASettingRow {
public:
    void Refresh() override;
    void OnButtonClick() override;
};

} // namespace vorlApp::store
