/*
 * Fills an attack target from separate values or from a revenge. The first constructor moves its
 * by-value arguments into the members; the second copies from a const revenge and alone sets the
 * original battle, which otherwise stays 0.
 */
#include "town/battle/BattleTargetModel.h"

#include "models/Revenge.h"

#include <utility>

namespace vorlApp::town {

BattleTargetModel::BattleTargetModel(std::int32_t sectorID, std::shared_ptr<const models::profiles::IProfile> profile, Counts units,
                                     Counts positions, std::string skin)
    : _sectorID(sectorID)
    , _profile(std::move(profile))
    , _units(std::move(units))
    , _positions(std::move(positions))
    , _skin(std::move(skin))
{
}

BattleTargetModel::BattleTargetModel(const Assets::scripts::models::Revenge& revenge)
    : _sectorID(Assets::scripts::models::Revenge::REVENGE_SECTOR_ID)
    , _profile(revenge.opponent)
    , _units(revenge.units)
    , _positions(revenge.positions)
    , _skin(revenge.skin)
    , _originalBattleID(revenge.battleID)
{
}

} // namespace vorlApp::town
