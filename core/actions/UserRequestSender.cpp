/*
 * Turns each call from the models into a request object and runs it at once, keeping no pointer to
 * it.
 */
#include "core/actions/UserRequestSender.h"

#include <memory>

#include "core/actions/AccountRequests.h"
#include "core/actions/QuestRequests.h"

namespace vorlApp::core::actions {

void UserRequestSender::ModifyUser(const std::string& field, const std::string& value)
{
    // Without the qualifier, ModifyUser would name this method.
    std::make_shared<actions::ModifyUser>(field, value)->Run();
}

void UserRequestSender::AddQuestProgress(const models::User::UserQuest::ClientObjective& objective)
{
    std::make_shared<actions::AddQuestProgress>(objective)->Run();
}

} // namespace vorlApp::core::actions
