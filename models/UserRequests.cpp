#include "models/UserRequests.h"

#include "core/Debug.h"

namespace vorlApp::models {

namespace {

UserRequests::Sender& CurrentSender()
{
    static UserRequests::Sender sender;
    return sender;
}

} // namespace

void UserRequests::ModifyUser(std::string field, std::string value)
{
    Send(Request{"modifyUser", {{"field", std::move(field)}, {"value", std::move(value)}}});
}

void UserRequests::AddQuestProgress(std::string type)
{
    Send(Request{"addQuestProgress", {{"type", std::move(type)}}});
}

UserRequests::Sender UserRequests::SetSender(Sender sender)
{
    return std::exchange(CurrentSender(), std::move(sender));
}

void UserRequests::Send(Request request)
{
    const Sender& sender = CurrentSender();
    if (!sender) {
        core::Debug::LogWarning(fmt::format("\"{}\" not sent: no request road is connected", request.action));
        return;
    }
    sender(request);
}

} // namespace vorlApp::models
