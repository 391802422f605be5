#pragma once

#include "engine/codec/OrderedMap.h"
#include "models/profiles/IProfile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vorlApp::town {

// What a battle is started against: the sector, the opponent with its units and their positions
// by unit type, its look, and the battle a revenge answers (0 for none).
struct BattleTargetModel {
    std::int32_t sectorID = 0;
    std::shared_ptr<const models::profiles::IProfile> profile;
    engine::OrderedMap<std::string, std::int32_t> units;
    engine::OrderedMap<std::string, std::int32_t> positions;
    std::string skin;
    std::int32_t revengeID = 0;
};

} // namespace vorlApp::town
