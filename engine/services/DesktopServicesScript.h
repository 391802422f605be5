#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/services/DesktopAdsService.h"
#include "engine/services/DesktopFacebookService.h"
#include "engine/services/DesktopPlayGamesService.h"
#include "engine/services/DesktopStoreService.h"
#include "engine/services/IInstallReferrerService.h"

namespace engine {

// How the desktop stand-ins of the sign-in and ad services behave, from one JSON file:
//   {"playGames": {"signsIn": true, "playerId": "g-1", "authCode": "..."},
//    "facebook":  {"initializes": true, "loggedIn": false,
//                  "token": {"value": "...", "expires": "2030-01-01T00:00:00Z", "permissions": ["email"]},
//                  "refusesLogin": false, "currency": "EUR",
//                  "payOutcome": "done" | "cancelled" | "failed", "appRequestOutcome": ...},
//    "ads":       {"supported": false, "outcome": "finished" | "skipped" | "failed"},
//    "store":     {"name": "GooglePlay" | "AmazonApps" | "AppleAppStore" | "MacAppStore",
//                  "initializes": true, "failure": "PurchasingUnavailable" | "NoProductsAvailable" | "AppNotKnown",
//                  "prices": {"coins.small": "1,99 €"}, "signingKey": "...",
//                  "purchases": ["complete", "cancelled", "declined", {"deferred": 5}, "noReceipt", "nonJsonReceipt"]},
//    "referrer":  {"received": true, "referrer": "utm_source=..."}}
// Every member is optional; what is missing keeps the defaults (no sign-in, no Facebook, no ads,
// a store that never answers, no install referrer).
struct DesktopServicesScript {
    DesktopPlayGamesService::Script playGames;
    DesktopFacebookService::Script facebook;
    DesktopAdsService::Script ads;
    DesktopStoreService::Script store;
    DesktopInstallReferrerService::Script referrer;

    // A member of the wrong kind is left at its default with a warning; warnings name the member,
    // never its value (the file holds tokens).
    static DesktopServicesScript Parse(const Json& json, std::vector<std::string>& warnings);
    // A file that cannot be read or is no JSON object gives the defaults and a warning.
    static DesktopServicesScript Load(const std::filesystem::path& file, std::vector<std::string>& warnings);
};

} // namespace engine
