#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayPlatformAchievement.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::core::actions {

// The answer of every request that ties a play-platform identity (Play Games, Game Center) to the
// account.
struct AddCredentialsGooglePlayResult : DefaultResult {
    // The link state of the identity: the sign-in acts on "migration", "notregistered" and
    // "otherAccount"; anything else means linked.
    std::string accountStatus;
    // Progress to hand on to the platform; empty when absent.
    std::vector<PlayPlatformAchievement> achievements;
    // Leaderboard id -> score; empty when absent.
    engine::OrderedMap<std::string, std::int64_t> rankings;
};

// The Game Center requests' answers have the same three members.
using AddCredentialsGameCenterResult = AddCredentialsGooglePlayResult;

void from_json(const engine::Json& json, AddCredentialsGooglePlayResult& result);

// "addCredentialsGooglePlay": "playerID", "serverAuthCode"; registers the Play Games identity
// with the account.
class AddCredentialsGooglePlay final : public AbstractUpdate<AddCredentialsGooglePlayResult> {
public:
    using Result = AddCredentialsGooglePlayResult;

    AddCredentialsGooglePlay(const std::string& playerID, const std::string& serverAuthCode);
};

// "addDeviceWithGooglePlay": "playerID", "serverAuthCode"; moves this device to the account the
// identity belongs to.
class AddDeviceWithGooglePlay final : public AbstractUpdate<AddCredentialsGooglePlayResult> {
public:
    AddDeviceWithGooglePlay(const std::string& playerID, const std::string& serverAuthCode);
};

// "checkGooglePlayConnection" (GET): "playerID"; how the identity stands with the account.
class CheckGooglePlayConnection final : public AbstractUpdate<AddCredentialsGooglePlayResult> {
public:
    using Result = AddCredentialsGooglePlayResult;

    explicit CheckGooglePlayConnection(const std::string& playerID);
};

// "addCredentialsGameCenter": "playerID", "publicKeyUrl", "signatureBase64", "saltBase64",
// "timestamp", the identity verification of a Game Center player.
class AddCredentialsGameCenter final : public AbstractUpdate<AddCredentialsGameCenterResult> {
public:
    using Result = AddCredentialsGameCenterResult;

    AddCredentialsGameCenter(const std::string& playerID, const std::string& publicKeyUrl,
        const std::string& signatureBase64, const std::string& saltBase64, const std::string& timestamp);
};

// "addDeviceWithGameCenter": the five fields of "addCredentialsGameCenter" in the same order.
class AddDeviceWithGameCenter final : public AbstractUpdate<AddCredentialsGameCenterResult> {
public:
    AddDeviceWithGameCenter(const std::string& playerID, const std::string& publicKeyUrl,
        const std::string& signatureBase64, const std::string& saltBase64, const std::string& timestamp);
};

} // namespace vorlApp::core::actions
