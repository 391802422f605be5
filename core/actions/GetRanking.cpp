#include "core/actions/GetRanking.h"

#include "core/Errors.h"
#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

const RankingType RankingType::BATTLE("battle");
const RankingType RankingType::CHALLENGE("challenge");
const RankingType RankingType::TOWN("town");
const RankingType RankingType::GROUP("group");

const RankingType& RankingType::FromString(std::string_view type)
{
    for (const RankingType* known : {&BATTLE, &CHALLENGE, &TOWN, &GROUP})
        if (known->_type == type)
            return *known;
    throw ArgumentException("type = " + std::string(type));
}

void from_json(const engine::Json& json, UserRankProfile& profile)
{
    from_json(json, static_cast<models::profiles::UserProfile&>(profile));
    engine::ReadInto(json, "position", profile.position);
    engine::ReadInto(json, "score", profile.score);
    engine::ReadInto(json, "challengeRank", profile.challengeRank);
}

void from_json(const engine::Json& json, GroupRankProfile& profile)
{
    from_json(json, static_cast<models::profiles::GroupProfile&>(profile));
    engine::ReadInto(json, "position", profile.position);
    engine::ReadInto(json, "score", profile.score);
}

void from_json(const engine::Json& json, GetRankingResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadInto(json, "type", result.type);
    result.ranking = ReadResultProfiles(json, "ranking");
    result.player = ReadResultProfile(json, "player");
    engine::ReadInto(json, "showPlayerRange", result.showPlayerRange);
    engine::ReadInto(json, "yearMonthIndex", result.yearMonthIndex);
    engine::ReadInto(json, "yearMonth", result.yearMonth);
    result.leaders = ReadResultProfiles(json, "leaders");
}

const TypeMappings& RankProfileMappings()
{
    static const TypeMappings mappings = [] {
        TypeMappings table;
        table.Add<models::profiles::IProfile, UserRankProfile>("userRank");
        table.Add<models::profiles::IProfile, GroupRankProfile>("groupRank");
        return table;
    }();
    return mappings;
}

GetRanking::GetRanking(const RankingType& type, bool showPlayerRange)
    : AbstractUpdate<GetRankingResult>("getRanking", HttpMethod::Get, RankProfileMappings())
{
    AddField("type", std::string_view(type.ToString()));
    AddField("showPlayerRange", showPlayerRange);
}

GetRankingHappening::GetRankingHappening(bool showPlayerRange)
    : AbstractUpdate<GetRankingResult>("getRankingHappening", HttpMethod::Get, RankProfileMappings())
{
    AddField("showPlayerRange", showPlayerRange);
}

} // namespace vorlApp::core::actions
