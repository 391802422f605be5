/*
 * Gives an achievement record its JSON form, its texts, its stage values and its picture. One
 * member visitor drives reading and writing, while texts come from Localization with numbers
 * formatted for the current culture. Rewards and scores share one stage lookup that counts from 0,
 * whereas descriptions count stages from 1, so a caller must not pass the same number to both.
 */
#include "models/constants/Achievement.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/platform/Culture.h"
#include "models/Localization.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

// The token reader lists the keys in one pass and finds a field by its position in another, so
// this visitor must name the same members in the same order on every call.
constexpr auto MEMBERS = [](auto& achievement, auto&& member) {
    member("acvID", achievement.acvID);
    member("clazz", achievement.clazz);
    member("category", achievement.category);
    member("type", achievement.type);
    member("subtype", achievement.subtype);
    member("stages", achievement.stages);
    member("scores", achievement.scores);
    member("coinRewards", achievement.coinRewards);
};

// With {10, 20, 30}, stage 1 gives 20 and stage 5 is cut to index 2, giving 30. A one-entry list
// answers before the range check, so even a negative stage gets its value.
int StageEntry(const std::vector<int>& list, int stage, int acvID, const char* name)
{
    if (list.size() == 1)
        return list.front();
    // Must come before the cast and the subtraction below: a negative stage would turn into a huge
    // index, and size() - 1 would wrap on an empty list.
    if (stage < 0 || list.empty())
        throw KeyNotFoundException(fmt::format("achievement {} has no {} for stage index {}", acvID, name, stage));
    // A finished entry may name the stage after the last: it keeps the last stage's value.
    return list[std::min(static_cast<std::size_t>(stage), list.size() - 1)];
}

} // namespace

std::string Achievement::GetTitle() const
{
    return Localization::Get(fmt::format("acv_{}_title", acvID));
}

std::string Achievement::GetDescription(int stage) const
{
    // Without stages the clamp below would get an upper bound of 0 under a lower bound of 1, which
    // std::clamp does not allow.
    if (stages.empty())
        throw KeyNotFoundException(fmt::format("achievement {} has no stages", acvID));
    const int count = static_cast<int>(stages.size());
    // With stages {5, 10, 25}, stage 2 reads index 1 and gives 10; stage 0 gives 5 and stage 9
    // gives 25.
    const int threshold = stages[static_cast<std::size_t>(std::clamp(stage, 1, count) - 1)];
    const std::string shown = engine::Culture::Current().FormatNumber(threshold, "N0");
    // The key takes the raw threshold and only the placeholder takes the formatted one, so the
    // lookup does not depend on the culture's separators.
    if (auto text = Localization::TryGet(fmt::format("acv_{}_text_{}", acvID, threshold), {"stageNum", shown}))
        return *text;
    return Localization::Get(fmt::format("acv_{}_text", acvID), {"stageNum", shown});
}

int Achievement::GetReward(int stage) const
{
    return StageEntry(coinRewards, stage, acvID, "coin reward");
}

int Achievement::GetScore(int stage) const
{
    return StageEntry(scores, stage, acvID, "score");
}

std::string Achievement::GetScoreText(int stage) const
{
    const int score = GetScore(stage);
    // Only a score of exactly 1 takes the singular text; 0 takes the plural.
    return fmt::format("{} {}", engine::Culture::Current().FormatNumber(score, "N0"),
        Localization::Get(score == 1 ? "acv.points.sg" : "acv.points.pl"));
}

void from_json(const engine::Json& json, Achievement& achievement)
{
    ReadMembers(json, achievement, "achievement", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Achievement& achievement)
{
    return ReadMembersFromTokens(reader, first, achievement, "achievement", MEMBERS);
}

void to_json(engine::Json& json, const Achievement& achievement)
{
    WriteMembers(json, achievement, MEMBERS);
}

} // namespace vorlApp::models::constants

namespace vorlApp::models::constants {

engine::Subscription Achievement::GetIcon(std::function<void(const Picture&)> callback) const
{
    return PictureRegistry::PictureById("achievementsNamed", acvID, std::move(callback));
}

} // namespace vorlApp::models::constants
