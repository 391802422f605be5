/*
 * Works out what the player's record implies but does not store, such as quest progress, latest
 * achievements, current skin and rank progress. Values that hang on other models come through
 * UserLinks, the others from the record's own lists and maps; nothing is cached, so each call sees
 * the present state. The setters of computed profile members end in ThrowComputed. Quest progress
 * observed by the client goes out through UserRequests and leaves the record itself unchanged.
 */
#include "models/User.h"

#include "base/Errors.h"
#include "engine/platform/Culture.h"
#include "models/Localization.h"
#include "models/UserLinks.h"
#include "models/UserRequests.h"
#include "models/profiles/IProfileView.h"

#include <algorithm>

namespace vorlApp::models {

namespace {

// Shared ending of the setters for computed members; "group" gives the message "User.group is
// computed and cannot be set".
[[noreturn]] void ThrowComputed(const char* member)
{
    throw NotImplementedException(std::string("User.") + member + " is computed and cannot be set");
}

} // namespace

const User::UserQuest::QuestObjective::ClientObjective User::UserQuest::QuestObjective::ClientObjective::HAPPENING{
    "happening"};

std::string User::UserQuest::QuestObjective::description() const
{
    const engine::Culture& culture = engine::Culture::Current();
    // The braces alternate argument name and value. Objective 7 uses the text key
    // "questObjective.7".
    return Localization::Get("questObjective." + std::to_string(objectiveID),
        {"required", culture.FormatNumber(required, "N0"), "progress",
            culture.FormatNumber(static_cast<double>(progress), "N0")});
}

bool User::UserQuest::completed() const
{
    return std::all_of(objectives.begin(), objectives.end(), [](const QuestObjective& o) { return o.completed(); });
}

bool User::UserQuest::IsTracked() const
{
    // Compares with the player model current at the call, not with the record this quest came
    // from, so a quest kept from an older snapshot still answers for the present. Without a loaded
    // player it is false.
    std::shared_ptr<const User> user = Models::user();
    return user && user->trackedQuestID == questID;
}

float User::UserQuest::GetProgress() const
{
    // Without objectives the quest counts as completed, so it is all the way there.
    if (objectives.empty())
        return 1.0f;
    // Only finished objectives count: with one of two done and the other at 9 of 10, the result is
    // 0.5.
    auto done = std::count_if(objectives.begin(), objectives.end(), [](const QuestObjective& o) { return o.completed(); });
    return static_cast<float>(done) / static_cast<float>(objectives.size());
}

bool User::UserQuest::HasOpenClientObjective(const ClientObjective& objective) const
{
    return std::any_of(objectives.begin(), objectives.end(),
        [&](const QuestObjective& o) { return !o.completed() && o.IsClientType(objective); });
}

std::shared_ptr<const profiles::IGroupProfile> User::group() const
{
    return hasGroup() ? UserLinks::GroupProfile() : nullptr;
}

void User::SetGroup(std::shared_ptr<const profiles::IGroupProfile>)
{
    ThrowComputed("group");
}

int User::groupRank() const
{
    return hasGroup() ? UserLinks::MemberGroupRank(_userID).value_or(0) : 0;
}

void User::SetGroupRank(int)
{
    ThrowComputed("groupRank");
}

int User::groupID() const
{
    return UserLinks::GroupID();
}

std::string User::groupImage() const
{
    return UserLinks::GroupImage();
}

std::vector<types::Achievement> User::latestAchievements() const
{
    // Holds pointers into the achievements map, which stays untouched here, so sorting moves no
    // records. Stage 0 entries are left out as not yet reached.
    std::vector<const UserAchievement*> reached;
    for (const auto& entry : achievements) {
        if (entry.second.stage > 0)
            reached.push_back(&entry.second);
    }
    // Latest first, undated ones last; equal times keep the server's order.
    std::stable_sort(reached.begin(), reached.end(), [](const UserAchievement* a, const UserAchievement* b) {
        if (a->dtDone && b->dtDone)
            return *a->dtDone > *b->dtDone;
        // Two undated entries compare as equal in both directions, which the sort needs for a
        // consistent order.
        return a->dtDone.has_value() && !b->dtDone.has_value();
    });
    std::vector<types::Achievement> latest;
    for (std::size_t i = 0; i < reached.size() && i < 3; ++i)
        latest.push_back(types::Achievement{reached[i]->acvID, reached[i]->stage});
    return latest;
}

void User::SetLatestAchievements(std::vector<types::Achievement>)
{
    ThrowComputed("latestAchievements");
}

std::string User::friendStatus() const
{
    return "none";
}

void User::SetFriendStatus(std::string)
{
    ThrowComputed("friendStatus");
}

std::vector<int> User::townDecorations() const
{
    std::vector<int> shown;
    for (const auto& [id, isShown] : townDecorationInventory) {
        if (isShown)
            shown.push_back(id);
    }
    return shown;
}

void User::SetTownDecorations(std::vector<int>)
{
    ThrowComputed("townDecorations");
}

std::vector<std::string> User::builtBuildings() const
{
    return UserLinks::BuiltBuildings();
}

void User::SetBuiltBuildings(std::vector<std::string>)
{
    ThrowComputed("builtBuildings");
}

bool User::hasGroup() const
{
    return UserLinks::GroupID() > 0;
}

std::string User::currentSkin() const
{
    for (const auto& [skin, inUse] : skinItems) {
        if (inUse)
            return skin;
    }
    return "default";
}

int User::rankProgress() const
{
    // The threshold at index rank is the one that ends that rank, and the one before it is where
    // the rank began. With thresholds 100 and 300, rank 1 and 150 points, low is 100 and span 200,
    // giving 25 percent. A negative rank is treated as 0, and a rank past the list has nothing
    // further to reach, so it shows 100.
    const std::vector<int> thresholds = UserLinks::RankThresholds();
    const std::size_t rank = static_cast<std::size_t>(std::max(_rank, 0));
    if (rank >= thresholds.size())
        return 100;
    const double low = rank == 0 ? 0.0 : thresholds[rank - 1];
    const double span = thresholds[rank] - low;
    // Equal thresholds (a rank that needs no points) leave nothing to go.
    if (span <= 0)
        return 100;
    const double percent = std::min(rankPoints - low, span) / span * 100.0;
    // Points below the rank's own threshold show as no progress rather than a negative one.
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

int User::GetOpenFriendRequests() const
{
    return static_cast<int>(
        std::count_if(friendList.begin(), friendList.end(), [](const Friend& f) { return f.status == "pending"; }));
}

const User::UserQuest* User::GetTrackedQuest() const
{
    // The check for 0 comes first so that a quest whose own ID is 0 can't pass as tracked. The
    // returned pointer leads into quests and is valid only while that list is unchanged.
    if (quests.empty() || trackedQuestID == 0)
        return nullptr;
    auto found = std::find_if(quests.begin(), quests.end(), [this](const UserQuest& q) { return q.questID == trackedQuestID; });
    return found == quests.end() ? nullptr : &*found;
}

int User::GetCompletedQuestsCount() const
{
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](const UserQuest& q) { return q.completed(); }));
}

void User::HandleClientQuestProgress(const UserQuest::ClientObjective& objective) const
{
    for (const UserQuest& quest : quests) {
        // A quest with two open objectives of this kind still causes one request, while two such
        // quests cause two identical ones.
        if (quest.HasOpenClientObjective(objective))
            UserRequests::AddQuestProgress(objective);
    }
}

bool User::CanJoinGroup() const
{
    // An absent level and level 0 both refuse.
    std::optional<int> lawyer = UserLinks::BuildingLevel("lawyer");
    return lawyer && *lawyer > 0;
}

bool User::CanCreateGroup() const
{
    return CanJoinGroup();
}

void User::Accept(profiles::IProfileView& view) const
{
    // The cast hands the view the player as an IUserProfile, which settles the Visit overload by
    // that interface rather than by User.
    view.Visit(static_cast<const profiles::IUserProfile&>(*this));
}

} // namespace vorlApp::models
