#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vorlApp::models {

// The requests the player's own models send, without callbacks: "modifyUser" for the settings and
// the tutorial marks, "addQuestProgress" for progress only the client observes. Each goes out
// through one sender: the application's runs the request classes ModifyUser and AddQuestProgress
// (from Awake until it is destroyed), and tests put a recorder in its place.
class UserRequests {
public:
    struct Request {
        std::string action;
        // The fields after "action", in the order they are sent.
        std::vector<std::pair<std::string, std::string>> fields;

        friend bool operator==(const Request&, const Request&) = default;
    };
    using Sender = std::function<void(const Request&)>;

    // "modifyUser" with "field" and "value".
    static void ModifyUser(std::string field, std::string value);
    // "addQuestProgress" with "type", the name of a client objective.
    static void AddQuestProgress(std::string type);

    // Replaces the sender and returns the previous one. Without a sender a request is logged
    // (by action only) and dropped.
    static Sender SetSender(Sender sender);

private:
    static void Send(Request request);
};

} // namespace vorlApp::models
