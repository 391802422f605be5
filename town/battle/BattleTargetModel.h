#pragma once

#include "engine/codec/OrderedMap.h"
#include "models/profiles/IProfile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::scripts::models {
class Revenge;
}

namespace vorlApp::town {

// What an attack is aimed at: the sector (whose number fixes the kind of battle), the opponent
// with its units and the slot number of each unit type, the look of its units, and the battle a
// revenge answers (0 for every other kind). Set once by a constructor and only read afterwards.
class BattleTargetModel {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    BattleTargetModel(std::int32_t sectorID, std::shared_ptr<const models::profiles::IProfile> profile, Counts units, Counts positions,
                      std::string skin);
    // A revenge: the revenge sector, against the opponent of the battle being revenged.
    explicit BattleTargetModel(const Assets::scripts::models::Revenge& revenge);

    std::int32_t sectorID() const { return _sectorID; }
    const std::shared_ptr<const models::profiles::IProfile>& profile() const { return _profile; }
    const Counts& units() const { return _units; }
    const Counts& positions() const { return _positions; }
    const std::string& skin() const { return _skin; }
    std::int32_t originalBattleID() const { return _originalBattleID; }

private:
    std::int32_t _sectorID = 0;
    std::shared_ptr<const models::profiles::IProfile> _profile;
    Counts _units;
    Counts _positions;
    std::string _skin;
    std::int32_t _originalBattleID = 0;
};

} // namespace vorlApp::town
