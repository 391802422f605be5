#pragma once

#include <memory>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/Map.h"
#include "models/profiles/IUserProfileable.h"
#include "models/types/Ware.h"

namespace vorlApp::models {

// The current opponent of a duel (member "duel" of the duel-opponent answers). Lives as long as
// the page that asked for it.
class Duel {
public:
    static constexpr std::int32_t DUEL_SECTOR_ID = 500;

    std::shared_ptr<const profiles::IUserProfileable> opponent;
    Map::Counts units;
    Map::Counts positions;
    // The resources at stake.
    types::Ware wares;
    // The opponent's unit skin.
    std::string skin;

    // (current) The map lists a battle for the duel sector.
    bool IsBattleActive() const { return GetActiveBattle() != nullptr; }
    const Map::ActiveBattle* GetActiveBattle() const;
};

void from_json(const engine::Json& json, Duel& duel);

} // namespace vorlApp::models
