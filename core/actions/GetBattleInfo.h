#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/SectorTests.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Time.h"
#include "models/profiles/IProfile.h"
#include "models/types/Ware.h"

namespace vorlApp::core::actions {

// One side of a battle.
struct GetBattleInfoBattleTeam {
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    // By unit type: the units at the start and the survivors.
    Counts startUnits;
    Counts endUnits;
    std::vector<std::string> boosters;
    // By unit type: the index of its position.
    Counts positions;
    // The side's look.
    std::string skin;
};

// One turn: the rows of each side, each row [acting unit, unit it targets on the other side,
// number killed]. What the two unit numbers designate is agreed with the battle playback.
struct GetBattleInfoTurnStruct {
    using Row = std::array<std::int32_t, 3>;

    std::vector<Row> a;
    std::vector<Row> d;
};

struct GetBattleInfoBattle {
    GetBattleInfoBattleTeam attacker;
    GetBattleInfoBattleTeam defender;
    // The medical-evacuation count the battle report shows.
    std::int32_t medEvac = 0;
    // The wares taken.
    models::types::Ware loot;
    std::int32_t rankPoints = 0;
    // In playing order.
    std::vector<GetBattleInfoTurnStruct> turns;
};

// The battle record: what battle requests return and "battleReportEvent" carries.
struct GetBattleInfoResult : DefaultResult, SectorTests<GetBattleInfoResult> {
    std::int32_t battleID = 0;
    std::int32_t sectorID = 0;
    // The winning side, "attacker" or "defender"; "none" while the battle has no result yet.
    std::string winner;
    // The battle linked by revenge.
    std::int32_t revengeID = 0;
    // "$type"-tagged.
    std::shared_ptr<const models::profiles::IProfile> attacker;
    std::shared_ptr<const models::profiles::IProfile> defender;
    GetBattleInfoBattle battle;
    engine::DateTime dtStart{};
    engine::DateTime dtEnd{};
};

void from_json(const engine::Json& json, GetBattleInfoBattleTeam& team);
// A row that is not an array of three integers is left out (and counted as a value that did not
// read): playback shows the others.
void from_json(const engine::Json& json, GetBattleInfoTurnStruct& turn);
void from_json(const engine::Json& json, GetBattleInfoBattle& battle);
// Throws engine::CodecError for a profile the "$type" table cannot read: such an answer is
// unreadable. Values that do not read are left at their defaults with one warning.
void from_json(const engine::Json& json, GetBattleInfoResult& result);

// "getBattleInfo" (GET): "battleID"; one battle for the report or the replay.
class GetBattleInfo final : public AbstractUpdate<GetBattleInfoResult> {
public:
    using Result = GetBattleInfoResult;
    using Battle = GetBattleInfoBattle;
    using BattleTeam = GetBattleInfoBattleTeam;
    using TurnStruct = GetBattleInfoTurnStruct;

    explicit GetBattleInfo(std::int32_t battleID);
};

} // namespace vorlApp::core::actions
