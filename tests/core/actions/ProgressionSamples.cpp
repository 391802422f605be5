/*
 * Supplies the progression domain of the request table: avatar items, quests, achievements,
 * seasonal rewards and tutorial steps. A single request, the quest reward, returns content worth
 * comparing, and the rest are checked for their status.
 */
#include "RequestTable.h"
#include "core/actions/ClaimQuestReward.h"
#include "core/actions/QuestRequests.h"
#include "core/actions/SeasonalEventRequests.h"
#include "core/actions/SetAvatarItems.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;
using ClientObjective = vorlApp::models::User::UserQuest::ClientObjective;

// Each entry pairs one class with fixed arguments; the refused constructor lists are empty
// throughout this domain.
Samples ProgressionSamples()
{
    return {
        {"SetAvatarItems", {Make<SetAvatarItems>(std::vector<std::int32_t>{3, 7, 12}, 25), CheckStatus(), {}}},
        {"MarkAchievementsRead", {Make<MarkAchievementsRead>(), CheckStatus(), {}}},
        {"MarkQuestsRead", {Make<MarkQuestsRead>(), CheckStatus(), {}}},
        {"TrackQuest", {Make<TrackQuest>(10), CheckStatus(), {}}},
        {"ClaimQuestReward", {Make<ClaimQuestReward>(11), Check<ClaimQuestReward::Reward>([](const auto& r) {
                                  EXPECT_EQ(r.reward.type, "money");
                                  // The amount is a float with a fraction, so the sample would
                                  // reveal a decoder that cut it to 1500. The comparison tolerates
                                  // rounding in the last places.
                                  EXPECT_FLOAT_EQ(r.reward.amount, 1500.5f);
                              }),
                                 {}}},
        {"AddQuestProgress", {Make<AddQuestProgress>(ClientObjective::HAPPENING), CheckStatus(), {}}},
        {"ClaimHalloweenReward", {Make<ClaimHalloweenReward>(std::string("pumpkin")), CheckStatus(), {}}},
        {"ClaimXmasReward", {Make<ClaimXmasReward>(), CheckStatus(), {}}},
        {"SetTutorialStepRead", {Make<SetTutorialStepRead>(std::string("shop")), CheckStatus(), {}}},
    };
}

} // namespace

REQUEST_TABLE_DOMAIN("progression", ProgressionSamples)

} // namespace requesttable
