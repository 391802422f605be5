#pragma once

#include <optional>
#include <string>

#include "engine/async/Promise.h"
#include "engine/services/IAdsService.h"

namespace vorlApp::store {

// Plays the rewarded video ads that the server asks for ("showAdEvent"). One ad at a time; the
// client grants nothing for it, the server does. Main thread only.
class AdsHelper {
public:
    using ShowResult = engine::IAdsService::ShowResult;

    // Seconds an ad may take to become ready.
    static constexpr double ADS_TIMEOUT = 10.0;

    // The ad network's id of the game; the network is not started while it is empty.
    static inline std::string GAME_ID;

    // Starts the ad network for GAME_ID, test mode off, where ads are supported.
    static void Init();
    static bool IsSupported();
    // True from ShowAd until its promise settles.
    static bool IsAdPlaying();
    // Waits (on App::promiseTimer) up to ADS_TIMEOUT for an ad, then shows it with the player's id
    // and settles with its outcome: skipped or finished, rejected when it failed or did not become
    // ready in time. Rejected at once when the service is not initialised; throws
    // InvalidOperationException "ad is already running" while one is.
    static engine::Promise<ShowResult> ShowAd();
    // The ad service's answer for the ad on screen; nothing when none is (a late answer).
    static void OnAdFinished(ShowResult result);
    // What the server's "showAdEvent" asks for: one ad when ads work here and none is playing; its
    // outcome is only logged when it fails.
    static void PlayRequestedAd();

    // Tests only (the test support's reset of the statics): no ad playing.
    static void ResetForTests();

private:
    static inline std::optional<engine::Promise<ShowResult>> _showAdPromise;
};

} // namespace vorlApp::store
