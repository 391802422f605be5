#pragma once

#include "models/UserRequests.h"

namespace vorlApp::core::actions {

// The player's models' requests as request classes on the request road; the application installs
// it while it runs.
class UserRequestSender final : public models::UserRequests::ISender {
public:
    void ModifyUser(const std::string& field, const std::string& value) override;
    void AddQuestProgress(const models::User::UserQuest::ClientObjective& objective) override;
};

} // namespace vorlApp::core::actions
