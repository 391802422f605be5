#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/GetBattleInfo.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::core::actions {

// The attack and the town's defense, each sent as one field "params" holding compact JSON with
// the members in the order below. Both are answered with the battle record, after the answer's
// models were applied.
//   units      unit type -> number, for every position holding units
//   positions  unit type -> index of its position
//   boosters   the booster types switched on: an empty list is [], none is null

// "startBattle": params {sectorID, units, positions, boosters, defenderUserID (the opponent's user
// id when it is a player, else -1), originalBattleID (the battle being revenged)}.
class StartBattle final : public AbstractUpdate<GetBattleInfoResult> {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    StartBattle(std::int32_t sectorID, const Counts& units, const Counts& positions,
        const std::optional<std::vector<std::string>>& boosters, std::int32_t defenderUserID,
        std::int32_t originalBattleID);
};

// "setTownDefense": params {units, positions, boosters} of the defense positions.
class SetTownDefense final : public AbstractUpdate<GetBattleInfoResult> {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    SetTownDefense(const Counts& units, const Counts& positions,
        const std::optional<std::vector<std::string>>& boosters);
};

} // namespace vorlApp::core::actions
