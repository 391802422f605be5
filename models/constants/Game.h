#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::constants {

// The catalogue's global game numbers (key "game"). Some are only carried: the server sends them
// and the client shows nothing of them.
struct Game {
    // The game's number at the server when the catalogue names none.
    static constexpr int DEFAULT_GAME_ID = 1;

    int gameID = DEFAULT_GAME_ID;
    int sectorChangeCoins = 0;
    int duelChangeCoins = 0;
    int nextJobCoins = 0;
    int hofGroupsCoinsFirst = 0;
    int hofGroupsCoinsSecond = 0;
    int hofGroupsCoinsThird = 0;
    int hofGroupsCoinsTopTen = 0;
    int hofUsersCoinsFirst = 0;
    int hofUsersCoinsSecond = 0;
    int hofUsersCoinsThird = 0;
    int hofUsersCoinsTopTen = 0;
    int happeningCoinsFirst = 0;
    int happeningCoinsSecond = 0;
    int happeningCoinsThird = 0;
    int happeningCoinsTopTen = 0;
    int videoCoins = 0;
    // Seconds a group war lasts at most: its end is its start plus this.
    int groupWarMaxDuration = 0;
    int groupWarMaxPoints = 0;
    int groupWarTickSeconds = 0;
    // Seconds after a battle's end during which it can be revenged.
    int revengeSeconds = 0;
    int resetAllTrainingCoins = 0;
    int resetUnitTrainingCoins = 0;
    int maxSkillPower = 0;
    int maxSkillHealth = 0;
    int maxSkillMedEvac = 0;
    std::string androidAppStore;
    std::string iosAppStore;
    std::string wpAppStore;

    // The game's store page for the platform the client runs on: the Android one on Android, the
    // Apple one everywhere else.
    const std::string& storeUrl() const;
};

void from_json(const engine::Json& json, Game& game);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Game& game);
void to_json(engine::Json& json, const Game& game);

} // namespace vorlApp::models::constants
