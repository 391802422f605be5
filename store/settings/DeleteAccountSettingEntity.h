#pragma once

#include "store/settings/ASettingRow.h"

namespace vorlApp::store {

// Deletes the account after asking; the server's answer ends the application.
class DeleteAccountSettingEntity final : public ASettingRow {
public:
    void Refresh() override;
    void OnButtonClick() override;

protected:
    bool FollowsUser() const override { return false; }
};

} // namespace vorlApp::store
