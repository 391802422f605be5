#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "models/messaging/Recipient.h"

namespace vorlApp::core::actions {

// "sendMessage": a new mail thread. Fields after "action": "message", "writeAs" (the perspective:
// "user" for the player's own mail, "group" for the group's), "recipients" (the JSON text of
// [{"id": ..., "type": "user" or "group"}, ...] in the given order).
class SendMessage final : public AbstractUpdate<DefaultResult> {
public:
    SendMessage(const std::vector<models::messaging::Recipient>& recipients, const std::string& message,
        const std::string& writeAs);
    // To one player.
    SendMessage(std::int32_t recipient, const std::string& message, const std::string& writeAs);

    // The one player as the only recipient.
    static std::vector<models::messaging::Recipient> UserIDToRecipientArray(std::int32_t recipient);
};

} // namespace vorlApp::core::actions
