/*
 * Converts the global game numbers to and from JSON and picks the store page for the platform. All
 * members go through one visitor, so reading and writing use the same keys. The store page is
 * chosen when the client is built, not while it runs.
 */
#include "models/constants/Game.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

// The token reader marks members already seen in a 64-bit mask. These 29 fit; a list of more than
// 64 would make it parse the whole record first instead.
constexpr auto MEMBERS = [](auto& game, auto&& member) {
    // Missing from the JSON, this stays at DEFAULT_GAME_ID, which is 1, while the other numbers
    // stay at 0 and the store pages stay empty.
    member("gameID", game.gameID);
    member("sectorChangeCoins", game.sectorChangeCoins);
    member("duelChangeCoins", game.duelChangeCoins);
    member("nextJobCoins", game.nextJobCoins);
    member("hofGroupsCoinsFirst", game.hofGroupsCoinsFirst);
    member("hofGroupsCoinsSecond", game.hofGroupsCoinsSecond);
    member("hofGroupsCoinsThird", game.hofGroupsCoinsThird);
    member("hofGroupsCoinsTopTen", game.hofGroupsCoinsTopTen);
    member("hofUsersCoinsFirst", game.hofUsersCoinsFirst);
    member("hofUsersCoinsSecond", game.hofUsersCoinsSecond);
    member("hofUsersCoinsThird", game.hofUsersCoinsThird);
    member("hofUsersCoinsTopTen", game.hofUsersCoinsTopTen);
    member("happeningCoinsFirst", game.happeningCoinsFirst);
    member("happeningCoinsSecond", game.happeningCoinsSecond);
    member("happeningCoinsThird", game.happeningCoinsThird);
    member("happeningCoinsTopTen", game.happeningCoinsTopTen);
    member("videoCoins", game.videoCoins);
    member("groupWarMaxDuration", game.groupWarMaxDuration);
    member("groupWarMaxPoints", game.groupWarMaxPoints);
    member("groupWarTickSeconds", game.groupWarTickSeconds);
    member("revengeSeconds", game.revengeSeconds);
    member("resetAllTrainingCoins", game.resetAllTrainingCoins);
    member("resetUnitTrainingCoins", game.resetUnitTrainingCoins);
    member("maxSkillPower", game.maxSkillPower);
    member("maxSkillHealth", game.maxSkillHealth);
    member("maxSkillMedEvac", game.maxSkillMedEvac);
    member("androidAppStore", game.androidAppStore);
    member("iosAppStore", game.iosAppStore);
    member("wpAppStore", game.wpAppStore);
};

} // namespace

const std::string& Game::storeUrl() const
{
#ifdef __ANDROID__
    // Returns a reference into this record, so it must not be kept longer than the Game itself.
    return androidAppStore;
#else
    // Every build without __ANDROID__ ends here, desktop builds included; wpAppStore is carried
    // through JSON but not chosen.
    return iosAppStore;
#endif
}

void from_json(const engine::Json& json, Game& game)
{
    ReadMembers(json, game, "game", MEMBERS);
}

// Members absent from the text are left as they are, so pass a fresh Game to get the defaults
// rather than earlier values.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Game& game)
{
    return ReadMembersFromTokens(reader, first, game, "game", MEMBERS);
}

void to_json(engine::Json& json, const Game& game)
{
    WriteMembers(json, game, MEMBERS);
}

} // namespace vorlApp::models::constants
