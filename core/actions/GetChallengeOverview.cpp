#include "core/actions/GetChallengeOverview.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {
namespace {

const TypeMappings& ChallengeProfileMappings()
{
    static const TypeMappings mappings = [] {
        TypeMappings table;
        table.Add<models::profiles::IProfile, UserRankProfile>("userRank");
        return table;
    }();
    return mappings;
}

} // namespace

void from_json(const engine::Json& json, GetChallengeOverviewResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    result.myRangeRanking = ReadResultProfiles(json, "myRangeRanking");
    result.topPlayersRanking = ReadResultProfiles(json, "topPlayersRanking");
    LogLeftOutValues("getChallengeOverview", issues);
}

GetChallengeOverview::GetChallengeOverview()
    : AbstractUpdate<GetChallengeOverviewResult>("getChallengeOverview", HttpMethod::Get, ChallengeProfileMappings())
{
}

} // namespace vorlApp::core::actions
