#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/Map.h"
#include "models/profiles/IUserProfileable.h"
#include "models/types/Ware.h"

// The game keeps this record outside vorlApp, under the name it has always had.
namespace Assets::scripts::models {

// The opponent of a revenge (member "revenge" of the revenge-opponent answer). Lives as long as
// the page that asked for it.
class Revenge {
public:
    static constexpr std::int32_t REVENGE_SECTOR_ID = 501;

    // The battle being revenged.
    std::int32_t battleID = 0;
    std::shared_ptr<const vorlApp::models::profiles::IUserProfileable> opponent;
    vorlApp::models::Map::Counts units;
    vorlApp::models::Map::Counts positions;
    std::optional<vorlApp::models::types::Ware> wares;
    std::string skin;

    // (current) The map lists a battle for the revenge sector.
    bool IsBattleActive() const { return GetActiveBattle() != nullptr; }
    const vorlApp::models::Map::ActiveBattle* GetActiveBattle() const;
};

void from_json(const engine::Json& json, Revenge& revenge);

} // namespace Assets::scripts::models
