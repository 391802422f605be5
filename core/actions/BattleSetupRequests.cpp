/*
 * Builds the parameters of the two battle requests: each constructor fills one JSON object and
 * hands its text to the base class as a single form field. Both pass their boosters through the
 * same helper, so the two requests encode a missing list alike.
 */
#include "core/actions/BattleSetupRequests.h"

namespace vorlApp::core::actions {
namespace {

engine::Json Boosters(const std::optional<std::vector<std::string>>& boosters)
{
    // A default-constructed Json is null, so the member stays in the object when there is no list.
    // Both branches are spelled as Json to give the conditional one type.
    return boosters ? engine::Json(*boosters) : engine::Json();
}

} // namespace

StartBattle::StartBattle(std::int32_t sectorID, const Counts& units, const Counts& positions,
    const std::optional<std::vector<std::string>>& boosters, std::int32_t defenderUserID, std::int32_t originalBattleID)
    : AbstractUpdate<GetBattleInfoResult>("startBattle")
{
    engine::Json params = engine::Json::object();
    params["sectorID"] = sectorID;
    params["units"] = units;
    params["positions"] = positions;
    params["boosters"] = Boosters(boosters);
    params["defenderUserID"] = defenderUserID;
    params["originalBattleID"] = originalBattleID;
    AddField("params", engine::Dump(params));
}

SetTownDefense::SetTownDefense(const Counts& units, const Counts& positions,
    const std::optional<std::vector<std::string>>& boosters)
    : AbstractUpdate<GetBattleInfoResult>("setTownDefense")
{
    engine::Json params = engine::Json::object();
    params["units"] = units;
    params["positions"] = positions;
    params["boosters"] = Boosters(boosters);
    AddField("params", engine::Dump(params));
}

} // namespace vorlApp::core::actions
