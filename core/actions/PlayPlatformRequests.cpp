/*
 * Builds the requests that tie an account or a device to Google Play or Game Center, and reads the
 * Google Play answer. The three Google Play requests share one result type, so a single reader
 * serves them all. The two Game Center requests share a helper for their identical field lists.
 */
#include "core/actions/PlayPlatformRequests.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {
namespace {

// Takes the request by its base type so that both Game Center classes can use it. All five values
// are strings, so the compiler would not notice two swapped arguments; callers must keep this
// order.
void AddGameCenterFields(RequestAction& request, const std::string& playerID, const std::string& publicKeyUrl,
    const std::string& signatureBase64, const std::string& saltBase64, const std::string& timestamp)
{
    request.AddField("playerID", playerID);
    request.AddField("publicKeyUrl", publicKeyUrl);
    request.AddField("signatureBase64", signatureBase64);
    request.AddField("saltBase64", saltBase64);
    request.AddField("timestamp", timestamp);
}

} // namespace

void from_json(const engine::Json& json, AddCredentialsGooglePlayResult& result)
{
    // The shared result part is read through the base overload; the cast selects it, as without it
    // this function would call itself.
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "accountStatus", result.accountStatus);
    engine::ReadMember(json, "achievements", result.achievements);
    engine::ReadMember(json, "rankings", result.rankings);
}

AddCredentialsGooglePlay::AddCredentialsGooglePlay(const std::string& playerID, const std::string& serverAuthCode)
    : AbstractUpdate<AddCredentialsGooglePlayResult>("addCredentialsGooglePlay")
{
    AddField("playerID", playerID);
    AddField("serverAuthCode", serverAuthCode);
}

AddDeviceWithGooglePlay::AddDeviceWithGooglePlay(const std::string& playerID, const std::string& serverAuthCode)
    : AbstractUpdate<AddCredentialsGooglePlayResult>("addDeviceWithGooglePlay")
{
    AddField("playerID", playerID);
    AddField("serverAuthCode", serverAuthCode);
}

// A GET, unlike the two Google Play requests above: it only asks about the player id and therefore
// carries no auth code.
CheckGooglePlayConnection::CheckGooglePlayConnection(const std::string& playerID)
    : AbstractUpdate<AddCredentialsGooglePlayResult>("checkGooglePlayConnection", HttpMethod::Get)
{
    AddField("playerID", playerID);
}

AddCredentialsGameCenter::AddCredentialsGameCenter(const std::string& playerID, const std::string& publicKeyUrl,
    const std::string& signatureBase64, const std::string& saltBase64, const std::string& timestamp)
    : AbstractUpdate<AddCredentialsGameCenterResult>("addCredentialsGameCenter")
{
    AddGameCenterFields(*this, playerID, publicKeyUrl, signatureBase64, saltBase64, timestamp);
}

AddDeviceWithGameCenter::AddDeviceWithGameCenter(const std::string& playerID, const std::string& publicKeyUrl,
    const std::string& signatureBase64, const std::string& saltBase64, const std::string& timestamp)
    : AbstractUpdate<AddCredentialsGameCenterResult>("addDeviceWithGameCenter")
{
    // Sends the same proof of identity as the credentials request; only the action name tells the
    // server that a device is to be added.
    AddGameCenterFields(*this, playerID, publicKeyUrl, signatureBase64, saltBase64, timestamp);
}

} // namespace vorlApp::core::actions
