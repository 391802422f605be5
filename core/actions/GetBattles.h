#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/SectorTests.h"
#include "engine/platform/Time.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::core::actions {

// One of the player's battle reports.
struct GetBattlesBattleEntry : SectorTests<GetBattlesBattleEntry> {
    std::int32_t battleID = 0;
    std::int32_t sectorID = 0;
    engine::DateTime dtEnd{};
    // The player's side: "attacker" or "defender".
    std::string role;
    // "win", "lose" or "none".
    std::string result;
    // "$type"-tagged.
    std::shared_ptr<const models::profiles::IProfile> opponent;
    // The battle linked by revenge; 0 when none.
    std::int32_t revengeID = 0;
};

struct GetBattlesResult : DefaultResult {
    std::vector<GetBattlesBattleEntry> battles;
};

// Throw engine::CodecError for an opponent the "$type" table cannot read.
void from_json(const engine::Json& json, GetBattlesBattleEntry& entry);
void from_json(const engine::Json& json, GetBattlesResult& result);

// "getBattles" (GET): the player's battle reports.
class GetBattles final : public AbstractUpdate<GetBattlesResult> {
public:
    using Result = GetBattlesResult;
    using BattleEntry = GetBattlesBattleEntry;

    GetBattles();
};

} // namespace vorlApp::core::actions
