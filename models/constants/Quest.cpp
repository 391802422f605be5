/*
 * Converts quests and their rewards to and from JSON and finds a quest's title and picture. The
 * reward is a record of its own with its own visitor and conversion functions, which the quest's
 * conversion relies on for its nested member. Title and picture use different numbers: questID for
 * the text, iconID for the picture.
 */
#include "models/constants/Quest.h"

#include <fmt/format.h>

#include "models/Localization.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto REWARD_MEMBERS = [](auto& reward, auto&& member) {
    member("clazz", reward.clazz);
    member("type", reward.type);
    member("amount", reward.amount);
};

constexpr auto MEMBERS = [](auto& quest, auto&& member) {
    member("questID", quest.questID);
    member("iconID", quest.iconID);
    member("isDaily", quest.isDaily);
    member("trackSort", quest.trackSort);
    // Needs the QuestReward conversions below; a reward that is missing or null leaves the default
    // one, with empty texts and amount 0.
    member("reward", quest.reward);
};

} // namespace

std::string Quest::GetTitle() const
{
    return Localization::Get(fmt::format("quest.{}", questID));
}

void from_json(const engine::Json& json, Quest::QuestReward& reward)
{
    ReadMembers(json, reward, "quest reward", REWARD_MEMBERS);
}

// False here means the reward did not convert; the quest's own token reading does not fail merely
// because the reward is no object.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Quest::QuestReward& reward)
{
    return ReadMembersFromTokens(reader, first, reward, "quest reward", REWARD_MEMBERS);
}

void to_json(engine::Json& json, const Quest::QuestReward& reward)
{
    WriteMembers(json, reward, REWARD_MEMBERS);
}

void from_json(const engine::Json& json, Quest& quest)
{
    ReadMembers(json, quest, "quest", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Quest& quest)
{
    return ReadMembersFromTokens(reader, first, quest, "quest", MEMBERS);
}

void to_json(engine::Json& json, const Quest& quest)
{
    WriteMembers(json, quest, MEMBERS);
}

} // namespace vorlApp::models::constants

namespace vorlApp::models::constants {

engine::Subscription Quest::GetIcon(std::function<void(const Picture&)> callback) const
{
    // Looks up by iconID, not questID, so several quests can share one picture.
    return PictureRegistry::PictureById("questsNamed", iconID, std::move(callback));
}

} // namespace vorlApp::models::constants
