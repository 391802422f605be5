/*
 * Holds the two hall-of-fame kinds and builds the hall-of-fame request. The answer has the type of
 * the other rankings, so the request passes the same "$type" table for its rows.
 */
#include "core/actions/GetRankingHof.h"

#include "base/Errors.h"

namespace vorlApp::core::actions {

const HofRankingType HofRankingType::HOF("hof");
const HofRankingType HofRankingType::GROUP_HOF("groupHof");

const HofRankingType& HofRankingType::FromString(std::string_view type)
{
    for (const HofRankingType* known : {&HOF, &GROUP_HOF})
        if (known->_type == type)
            return *known;
    throw ArgumentException("type = " + std::string(type));
}

// `RankingType` is the class's alias for HofRankingType here, not the type GetRanking takes, so a
// plain ranking kind does not compile.
GetRankingHof::GetRankingHof(const RankingType& type, bool showPlayerRange, std::int32_t yearMonthIndex)
    : AbstractUpdate<GetRankingResult>("getRankingHof", HttpMethod::Get, RankProfileMappings())
{
    AddField("type", std::string_view(type.ToString()));
    AddField("yearMonthIndex", yearMonthIndex);
    AddField("showPlayerRange", showPlayerRange);
}

} // namespace vorlApp::core::actions
