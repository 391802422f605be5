/*
 * Declares the request that claims a quest's reward and the result its answer is decoded into; the
 * request names that result as its template argument.
 */
#pragma once

#include <cstdint>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/constants/Quest.h"

namespace vorlApp::core::actions {

struct ClaimQuestRewardResult : DefaultResult {
    // What the quest granted.
    models::constants::Quest::QuestReward reward;
};

// Has to stay in the namespace of the result type, where argument-dependent lookup finds it.
void from_json(const engine::Json& json, ClaimQuestRewardResult& result);

// "claimQuestReward": "questID" of the completed quest.
class ClaimQuestReward final : public AbstractUpdate<ClaimQuestRewardResult> {
public:
    using Reward = ClaimQuestRewardResult;

    // Being explicit, it keeps a bare integer from converting silently into a request.
    explicit ClaimQuestReward(std::int32_t questID) : AbstractUpdate<ClaimQuestRewardResult>("claimQuestReward")
    {
        AddField("questID", questID);
    }
};

} // namespace vorlApp::core::actions
