#pragma once

#include "store/settings/ASettingRow.h"

namespace vorlApp::store {

// The e-mail login of the account: a tap opens the window that sets the address.
class WebAccountSettingEntity final : public ASettingRow {
public:
    void Refresh() override;
    void OnButtonClick() override;
};

} // namespace vorlApp::store
