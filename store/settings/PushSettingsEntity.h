#pragma once

#include "store/settings/SettingsEntity.h"

namespace vorlApp::store {

// The switch of the push messages; it draws as the others do.
class PushSettingsEntity final : public SettingsEntity {
public:
    void Refresh() override { SettingsEntity::Refresh(); }
};

} // namespace vorlApp::store
