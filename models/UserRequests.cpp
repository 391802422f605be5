/*
 * Forwards the player's requests to the sender currently set, and drops them with a warning when
 * there is none. Sending and replacing go through the one slot in CurrentSender, so a new sender
 * takes effect from the next request.
 */
#include "models/UserRequests.h"

#include <utility>

#include "base/Debug.h"

namespace vorlApp::models {
namespace {

std::shared_ptr<UserRequests::ISender>& CurrentSender()
{
    // Created on first use and returned by reference, so SetSender can write to it.
    static std::shared_ptr<UserRequests::ISender> sender;
    return sender;
}

// Held for the call: a request's road may replace the sender.
std::shared_ptr<UserRequests::ISender> SenderFor(const char* action)
{
    std::shared_ptr<UserRequests::ISender> sender = CurrentSender();
    if (!sender)
        core::Debug::LogWarning(fmt::format("\"{}\" not sent: no request road is connected", action));
    return sender;
}

} // namespace

void UserRequests::ModifyUser(const std::string& field, const std::string& value)
{
    if (auto sender = SenderFor("modifyUser"))
        sender->ModifyUser(field, value);
}

void UserRequests::AddQuestProgress(const User::UserQuest::ClientObjective& objective)
{
    if (auto sender = SenderFor("addQuestProgress"))
        sender->AddQuestProgress(objective);
}

std::shared_ptr<UserRequests::ISender> UserRequests::SetSender(std::shared_ptr<ISender> sender)
{
    return std::exchange(CurrentSender(), std::move(sender));
}

} // namespace vorlApp::models
