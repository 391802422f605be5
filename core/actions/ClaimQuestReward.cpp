#include "core/actions/ClaimQuestReward.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, ClaimQuestRewardResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecord(json, "reward", result.reward);
}

} // namespace vorlApp::core::actions
