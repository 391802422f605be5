/*
 * Answers Play Games calls from a fixed script held in shared state. Authenticate sets the
 * signed-in flag; the player id and the codes stay empty until a sign-in has succeeded. Answers
 * pass through Deliver, which posts them to the queue or, without one, runs them before the call
 * returns.
 */
#include "engine/services/DesktopPlayGamesService.h"

#include <fmt/format.h>

#include "engine/async/MainThreadQueue.h"
#include "engine/platform/Log.h"

namespace engine {

DesktopPlayGamesService::DesktopPlayGamesService() : DesktopPlayGamesService(Script{}) {}

DesktopPlayGamesService::DesktopPlayGamesService(Script script, MainThreadQueue* queue)
    : _state(std::make_shared<State>(State{.script = std::move(script)})), _queue(queue)
{
}

void DesktopPlayGamesService::Initialize(const Configuration& configuration)
{
    _state->configuration = configuration;
}

void DesktopPlayGamesService::Authenticate(AuthenticateHandler onDone)
{
    bool success = _state->script.signsIn;
    Deliver([state = _state, success, onDone = std::move(onDone)] {
        // The flag changes when the answer runs, not at the call, and before onDone, so the
        // handler can already read the player id. Once set it stays set, whatever a later sign-in
        // brings.
        state->authenticated = state->authenticated || success;
        if (state->script.scripted)
            Log::Info(success ? "play games: the scripted sign-in succeeds" : "play games: the scripted sign-in fails");
        if (onDone)
            onDone(success);
    });
}

std::string DesktopPlayGamesService::PlayerId() const
{
    return _state->authenticated ? _state->script.playerId : std::string();
}

std::string DesktopPlayGamesService::ServerAuthCode() const
{
    // Needs both a sign-in and a configuration that asked for the code; GetAnotherServerAuthCode
    // looks at the sign-in alone.
    return _state->authenticated && _state->configuration.requestServerAuthCode ? _state->script.authCode : std::string();
}

void DesktopPlayGamesService::GetAnotherServerAuthCode(bool, CodeHandler onCode)
{
    // The sign-in is checked when the answer runs, so one that completes in between counts.
    Deliver([state = _state, onCode = std::move(onCode)] {
        if (onCode)
            onCode(state->authenticated ? state->script.authCode : std::string());
    });
}

void DesktopPlayGamesService::ReportProgress(const std::string& achievementId, double percentCompleted, ReportHandler onDone)
{
    Log::Info(fmt::format("play games: achievement {} at {}%", achievementId, percentCompleted));
    Deliver([onDone = std::move(onDone)] {
        if (onDone)
            onDone(true);
    });
}

void DesktopPlayGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, ReportHandler onDone)
{
    Log::Info(fmt::format("play games: score {} on leaderboard {}", score, leaderboardId));
    Deliver([onDone = std::move(onDone)] {
        if (onDone)
            onDone(true);
    });
}

void DesktopPlayGamesService::Deliver(std::function<void()> work)
{
    if (_queue)
        _queue->Post(std::move(work));
    else
        work();
}

} // namespace engine
