#pragma once

#include <memory>
#include <string>

#include "models/User.h"

namespace vorlApp::models {

// The requests the player's own models send, without callbacks: "modifyUser" for the settings and
// the tutorial marks, "addQuestProgress" for progress only the client observes. Each goes out
// through one sender: the application's runs the request classes ModifyUser and AddQuestProgress
// (from its start until it ends), and tests put a recorder in its place.
class UserRequests {
public:
    class ISender {
    public:
        virtual ~ISender() = default;
        // "modifyUser" with "field" and "value".
        virtual void ModifyUser(const std::string& field, const std::string& value) = 0;
        // "addQuestProgress" with "type", the name of the client objective.
        virtual void AddQuestProgress(const User::UserQuest::ClientObjective& objective) = 0;
    };

    static void ModifyUser(const std::string& field, const std::string& value);
    static void AddQuestProgress(const User::UserQuest::ClientObjective& objective);

    // Replaces the sender and returns the previous one. Without a sender a request is logged
    // (by action only) and dropped.
    static std::shared_ptr<ISender> SetSender(std::shared_ptr<ISender> sender);
};

} // namespace vorlApp::models
