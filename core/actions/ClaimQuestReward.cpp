/*
 * Reads the common members and then the reward, with an issue counter opened before the first read
 * and handed to the log at the end.
 */
#include "core/actions/ClaimQuestReward.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, ClaimQuestRewardResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "reward", result.reward);
    LogLeftOutValues("claimQuestReward", issues);
}

} // namespace vorlApp::core::actions
