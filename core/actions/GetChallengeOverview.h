#pragma once

#include <memory>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/GetRanking.h"
#include "core/actions/TypeMappings.h"
#include "engine/codec/Json.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::core::actions {

// The two rankings of the challenge window; rows tagged "userRank" are UserRankProfile.
struct GetChallengeOverviewResult : DefaultResult {
    // "$type"-tagged rows around the player, in the server's order.
    std::vector<std::shared_ptr<const models::profiles::IProfile>> myRangeRanking;
    // "$type"-tagged rows at the top, in the server's order.
    std::vector<std::shared_ptr<const models::profiles::IProfile>> topPlayersRanking;
};

// Throws engine::CodecError for a row the request's "$type" table cannot read.
void from_json(const engine::Json& json, GetChallengeOverviewResult& result);

// The name the challenge overview adds to the "$type" table: "userRank" UserRankProfile.
const TypeMappings& ChallengeOverviewMappings();

// "getChallengeOverview" (GET): the challenge rankings around the player and at the top.
class GetChallengeOverview final : public AbstractUpdate<GetChallengeOverviewResult> {
public:
    using Result = GetChallengeOverviewResult;

    GetChallengeOverview();
};

} // namespace vorlApp::core::actions
