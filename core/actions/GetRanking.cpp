/*
 * Holds the ranking kinds, two ranking requests and the reader of their shared answer. A request
 * hands the "$type" table with the two rank profiles to its base class, and the answer's rows, own
 * row and leaders are then read as tagged profiles. The rank profile readers fill the plain
 * profile first and add the placing to it.
 */
#include "core/actions/GetRanking.h"

#include "base/Errors.h"
#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

// These are built during static initialisation, so static initialisers in other source files must
// not rely on them.
const RankingType RankingType::BATTLE("battle");
const RankingType RankingType::CHALLENGE("challenge");
const RankingType RankingType::TOWN("town");
const RankingType RankingType::GROUP("group");

const RankingType& RankingType::FromString(std::string_view type)
{
    // Goes over pointers because the kinds cannot be copied. The match is exact, including case:
    // "town" gives TOWN, while "Town" or an empty text throws.
    for (const RankingType* known : {&BATTLE, &CHALLENGE, &TOWN, &GROUP})
        if (known->_type == type)
            return *known;
    throw ArgumentException("type = " + std::string(type));
}

void from_json(const engine::Json& json, UserRankProfile& profile)
{
    // The cast selects the reader of the base profile; passing `profile` itself would recurse into
    // this function.
    from_json(json, static_cast<models::profiles::UserProfile&>(profile));
    engine::ReadMember(json, "position", profile.position);
    engine::ReadMember(json, "score", profile.score);
    engine::ReadMember(json, "challengeRank", profile.challengeRank);
}

void from_json(const engine::Json& json, GroupRankProfile& profile)
{
    from_json(json, static_cast<models::profiles::GroupProfile&>(profile));
    engine::ReadMember(json, "position", profile.position);
    engine::ReadMember(json, "score", profile.score);
}

void from_json(const engine::Json& json, GetRankingResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "type", result.type);
    result.ranking = ReadResultProfiles(json, "ranking");
    result.player = ReadResultProfile(json, "player");
    engine::ReadMember(json, "showPlayerRange", result.showPlayerRange);
    engine::ReadMember(json, "yearMonthIndex", result.yearMonthIndex);
    engine::ReadMember(json, "yearMonth", result.yearMonth);
    result.leaders = ReadResultProfiles(json, "leaders");
    // The label names no single request, as this reader serves several.
    LogLeftOutValues("ranking", issues);
}

const TypeMappings& RankProfileMappings()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for the requests that take it.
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
