#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The Play Games client: signing the local player in, server authorisation codes (with which the
// game server checks the identity for itself), achievement progress and leaderboard scores.
// Callbacks run on the main thread. Authorisation codes are secrets: never log them.
class IPlayGamesService {
public:
    struct Configuration {
        // Deliver a server authorisation code with the sign-in.
        bool requestServerAuthCode = false;
        // Ask for a new refresh token with that code.
        bool forceRefresh = false;
    };
    using AuthenticateHandler = std::function<void(bool success)>;
    using CodeHandler = std::function<void(const std::string& code)>;
    using ReportHandler = std::function<void(bool success)>;

    virtual ~IPlayGamesService() = default;

    // Sets the client up and makes it the game's active social platform.
    virtual void Initialize(const Configuration& configuration) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(AuthenticateHandler onDone) = 0;
    // The signed-in player's Play Games id; "" before a sign-in.
    virtual std::string PlayerId() const = 0;
    // The code that came with the sign-in; "" when none came.
    virtual std::string ServerAuthCode() const = 0;
    // Asks for a fresh code; "" when none can be had.
    virtual void GetAnotherServerAuthCode(bool reAuthenticate, CodeHandler onCode) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percentCompleted, ReportHandler onDone) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, ReportHandler onDone) = 0;
};

// The process-wide Play Games client. Until the application installs one, a desktop client whose
// sign-in fails.
class PlayGamesServices {
public:
    static IPlayGamesService& Instance();
    // Replaces the process-wide client (tests install a fake); returns the previous one.
    static std::shared_ptr<IPlayGamesService> SetInstance(std::shared_ptr<IPlayGamesService> service);
};

} // namespace engine
