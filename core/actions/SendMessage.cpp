/*
 * Builds the new mail request, with the single-player constructor delegating to the list one.
 */
#include "core/actions/SendMessage.h"

#include "engine/codec/Json.h"

namespace vorlApp::core::actions {

SendMessage::SendMessage(const std::vector<models::messaging::Recipient>& recipients, const std::string& message,
    const std::string& writeAs)
    : AbstractUpdate<DefaultResult>("sendMessage")
{
    AddField("message", std::string_view(message));
    AddField("writeAs", std::string_view(writeAs));
    // Starts as an array so that no recipients yields "[]" rather than null.
    engine::Json list = engine::Json::array();
    for (const auto& recipient : recipients)
        list.push_back(recipient);
    // Fields hold only text, integers or truth values, so the list travels as JSON text.
    AddField("recipients", engine::Dump(list));
}

SendMessage::SendMessage(std::int32_t recipient, const std::string& message, const std::string& writeAs)
    : SendMessage(UserIDToRecipientArray(recipient), message, writeAs)
{
}

// Recipient 42 becomes one entry with id 42 and type "user".
std::vector<models::messaging::Recipient> SendMessage::UserIDToRecipientArray(std::int32_t recipient)
{
    return {models::messaging::Recipient(recipient, "user")};
}

} // namespace vorlApp::core::actions
