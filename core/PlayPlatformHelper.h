#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayPlatformAchievement.h"
#include "engine/async/Promise.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::core::actions {
struct AddCredentialsGooglePlayResult;
}

namespace vorlApp::core {

// The client's side of Play Games: signs the player in when the application starts, ties the Play
// Games identity to the game account (or moves this device to the account the identity already
// belongs to, once the player agrees), and hands the achievements and leaderboard scores the server
// returns on to Play Games. Main thread only; authorisation codes are never logged.
class PlayPlatformHelper {
public:
    using PlayPlatformAchievement = core::PlayPlatformAchievement;
    using Rankings = engine::OrderedMap<std::string, std::int64_t>;

    // Followed by the Play Games player id: a preference whose value other than 0 stops the
    // automatic link for that player.
    static constexpr const char* DISABLE_AUTO_LINK = "disableAutoLink.";

    class PlayPlatform {
    public:
        virtual ~PlayPlatform() = default;

        // Starts the sign-in of the local player; a successful one links automatically.
        virtual void Connect() = 0;
        // Asks the server how the identity stands with the account and acts on the answer.
        virtual void LinkAccount() = 0;
        // True when the local player is signed in.
        virtual bool IsConnected();
        // Each entry's progress to Play Games; the outcome of each report is ignored.
        virtual void ReportAchievements(const std::vector<PlayPlatformAchievement>& achievements);
        // Each score to the leaderboard of its id; outcomes ignored.
        virtual void ReportRankings(const Rankings& rankings);

        // LinkAccount, unless the preference stops it for the signed-in player.
        void AutoLinkAccount();
        // Lets the automatic link run again for the signed-in player.
        void EnableAutoLinkForCurrentAccount();

    protected:
        // Achievements, then rankings, of an answer that says the identity is linked.
        void Report(const actions::AddCredentialsGooglePlayResult& result);
    };

    class GooglePlay final : public PlayPlatform, public std::enable_shared_from_this<GooglePlay> {
    public:
        // Sets the Play Games client up to hand a server authorisation code over with the sign-in
        // (no forced refresh) and makes it the active social platform.
        GooglePlay();

        void Connect() override;
        void LinkAccount() override;

        // The first call of the process answers at once with the sign-in's code; later ones ask the
        // client for a fresh code (re-authenticating). Never fails; "" when there is no code.
        static engine::Promise<std::string> RequestServerAuthToken();

    private:
        void Register(const std::string& playerId, const std::string& code);
        void AskToMove(const std::string& playerId, const std::string& code);
        // Runs `then` with a non-empty fresh code; an empty one ends the sequence.
        void WithCode(std::function<void(const std::string&)> then);

        static inline bool _firstServerAuthCall = true;
        friend class PlayPlatformHelper;
    };

    // The one adapter, made on the first call.
    static PlayPlatform* GetPlayPlatform();
    // At start: signs in when the adapter is not connected yet.
    static void Connect();

    // Tests only (the test support's reset of the statics): no adapter, and the next code request
    // is the first of the process again.
    static void ResetForTests();

private:
    static inline std::shared_ptr<GooglePlay> instance;
};

} // namespace vorlApp::core
