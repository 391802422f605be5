/*
 * Decodes the two rankings and gives the request a type table of its own, passed to the base
 * constructor so that "userRank" rows can be resolved.
 */
#include "core/actions/GetChallengeOverview.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetChallengeOverviewResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    result.myRangeRanking = ReadResultProfiles(json, "myRangeRanking");
    result.topPlayersRanking = ReadResultProfiles(json, "topPlayersRanking");
}

const TypeMappings& ChallengeOverviewMappings()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TypeMappings mappings = [] {
        TypeMappings table;
        table.Add<models::profiles::IProfile, UserRankProfile>("userRank");
        return table;
    }();
    return mappings;
}

GetChallengeOverview::GetChallengeOverview()
    : AbstractUpdate<GetChallengeOverviewResult>("getChallengeOverview", HttpMethod::Get, ChallengeOverviewMappings())
{
}

} // namespace vorlApp::core::actions
