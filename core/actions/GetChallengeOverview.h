#pragma once

#include <memory>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/GetRanking.h"
#include "engine/codec/Json.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::core::actions {

// The challenge ranking around the player and at its top.
struct GetChallengeOverviewResult : DefaultResult {
    // "$type"-tagged rows ("userRank" rows are UserRankProfile), in the server's order.
    std::vector<std::shared_ptr<const models::profiles::IProfile>> myRangeRanking;
    std::vector<std::shared_ptr<const models::profiles::IProfile>> topPlayersRanking;
};

// Throws engine::CodecError for a profile the request's "$type" table cannot read.
void from_json(const engine::Json& json, GetChallengeOverviewResult& result);

// "getChallengeOverview" (GET), no fields. Its answer's table adds "userRank" to the default names.
class GetChallengeOverview final : public AbstractUpdate<GetChallengeOverviewResult> {
public:
    using Result = GetChallengeOverviewResult;

    GetChallengeOverview();
};

} // namespace vorlApp::core::actions
