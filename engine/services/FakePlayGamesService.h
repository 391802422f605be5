/*
 * Plays a Play Games client whose sign-ins and code requests wait for the test. Authenticate and
 * GetAnotherServerAuthCode queue their handlers, which CompleteAuthentication and DeliverCode
 * later run in call order. The signed-in flag decides whether the player id and sign-in code are
 * visible, while progress and score reports are recorded and succeed at once.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/IPlayGamesService.h"

namespace engine {

// A Play Games client for tests: it records every call and keeps sign-ins and code requests
// waiting until the test answers them.
class FakePlayGamesService final : public IPlayGamesService {
public:
    struct Progress {
        std::string achievementId;
        double percentCompleted = 0;
        // Member-wise equality lets a test compare whole recorded entries; the percentage must
        // match exactly, with no tolerance.
        bool operator==(const Progress&) const = default;
    };
    struct Score {
        std::string leaderboardId;
        std::int64_t score = 0;
        bool operator==(const Score&) const = default;
    };

    // What a successful sign-in makes of the player.
    std::string playerId = "player-1";
    std::string signInCode = "code-1";

    std::optional<Configuration> configuration;
    int authenticateCalls = 0;
    int codeRequests = 0;
    std::vector<Progress> progress;
    std::vector<Score> scores;

    void Initialize(const Configuration& c) override { configuration = c; }
    bool IsAuthenticated() const override { return _authenticated; }
    void Authenticate(AuthenticateHandler onDone) override
    {
        ++authenticateCalls;
        _authentications.push_back(std::move(onDone));
    }
    // The public field may be set beforehand; it shows through here only after a successful
    // sign-in.
    std::string PlayerId() const override { return _authenticated ? playerId : std::string(); }
    std::string ServerAuthCode() const override { return _authenticated ? signInCode : std::string(); }
    // The re-authenticate flag is ignored, and the request is queued even when nobody is signed
    // in.
    void GetAnotherServerAuthCode(bool, CodeHandler onCode) override
    {
        ++codeRequests;
        _codes.push_back(std::move(onCode));
    }
    void ReportProgress(const std::string& achievementId, double percentCompleted, ReportHandler onDone) override
    {
        progress.push_back({achievementId, percentCompleted});
        if (onDone)
            onDone(true);
    }
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ReportHandler onDone) override
    {
        // The entry holds the leaderboard id first, the reverse of the parameter order.
        scores.push_back({leaderboardId, score});
        if (onDone)
            onDone(true);
    }

    // Ends every waiting sign-in.
    void CompleteAuthentication(bool success)
    {
        // A sign-in sticks: after one success, a later failure gives true || false, so the player
        // stays signed in although the handlers are told false.
        _authenticated = _authenticated || success;
        // The queue is emptied before the handlers run, so a retry started inside one waits for
        // the next completion.
        for (auto& handler : std::exchange(_authentications, {}))
            if (handler)
                handler(success);
    }
    // Answers every waiting code request.
    void DeliverCode(const std::string& code)
    {
        for (auto& handler : std::exchange(_codes, {}))
            if (handler)
                handler(code);
    }

private:
    bool _authenticated = false;
    std::vector<AuthenticateHandler> _authentications;
    std::vector<CodeHandler> _codes;
};

} // namespace engine
