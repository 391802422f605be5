#pragma once

#include <memory>
#include <string>

#include "engine/services/IPlayGamesService.h"

namespace engine {

class MainThreadQueue;

// Play Games on a desktop, played from a script: whether the sign-in succeeds, as whom, and the
// authorisation code the pretend client hands out (the same one on every request). Reports are
// logged and succeed. Without a script the sign-in fails.
class DesktopPlayGamesService final : public IPlayGamesService {
public:
    struct Script {
        bool signsIn = false;
        std::string playerId;
        std::string authCode;
        // Whether a services script set this up; without one, nobody is signed in and nothing is
        // logged about it (the application says once that no services are set up).
        bool scripted = false;
    };

    // Answers go through `queue` (the next frame); without one they are handed back at once.
    DesktopPlayGamesService();
    explicit DesktopPlayGamesService(Script script, MainThreadQueue* queue = nullptr);

    void Initialize(const Configuration& configuration) override;
    bool IsAuthenticated() const override { return _state->authenticated; }
    void Authenticate(AuthenticateHandler onDone) override;
    std::string PlayerId() const override;
    std::string ServerAuthCode() const override;
    void GetAnotherServerAuthCode(bool reAuthenticate, CodeHandler onCode) override;
    void ReportProgress(const std::string& achievementId, double percentCompleted, ReportHandler onDone) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ReportHandler onDone) override;

private:
    void Deliver(std::function<void()> work);

    // Shared with the queued answers, which may run after the service has been replaced.
    struct State {
        Script script;
        Configuration configuration;
        bool authenticated = false;
    };

    std::shared_ptr<State> _state;
    MainThreadQueue* _queue;
};

} // namespace engine
