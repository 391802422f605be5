/*
 * Prepares a group's people and achievements for display without changing the group. The sorted
 * lists hold pointers into the group's own containers, so they are for use at once and must not
 * outlive the group or a change to its members or applicants.
 */
#include "social/group/GroupListing.h"

#include <algorithm>

#include "engine/platform/Culture.h"
#include "models/profiles/IGroupProfileable.h"
#include "social/group/GroupAchievement.h"

namespace vorlApp::social {

std::vector<const models::Group::Member*> GroupListing::SortedMembers(const models::profiles::IGroupProfileable& group)
{
    std::vector<const models::Group::Member*> members;
    for (const auto& [id, member] : group.GetMembers())
        members.push_back(&member);
    const engine::Culture& culture = engine::Culture::Current();
    // A lower rank number comes first and names only decide within a rank: Zoe of rank 1 stands
    // before Adam of rank 2. Members equal in both keep the order of the group's container.
    std::stable_sort(members.begin(), members.end(), [&culture](const auto* a, const auto* b) {
        if (a->groupRank() != b->groupRank())
            return a->groupRank() < b->groupRank();
        return culture.Compare(a->name(), b->name()) < 0;
    });
    return members;
}

std::vector<const models::Group::Applicant*> GroupListing::SortedApplicants(const models::Group& group)
{
    std::vector<const models::Group::Applicant*> applicants;
    for (const auto& applicant : group.applicants)
        applicants.push_back(&applicant);
    const engine::Culture& culture = engine::Culture::Current();
    std::stable_sort(applicants.begin(), applicants.end(),
        [&culture](const auto* a, const auto* b) { return culture.Compare(a->name(), b->name()) < 0; });
    return applicants;
}

void GroupListing::ShowAchievements(core::GOPool<GroupAchievement>& pool, engine::GameObject& container,
    const std::vector<models::types::Achievement>& achievements)
{
    // Mark and Trim enclose the pass, so icons left over from a longer earlier list go away.
    // Unknown ids are skipped before AddTo and take up no icon.
    pool.Mark();
    for (const auto& achievement : achievements)
        if (GroupAchievement::IsKnown(achievement.acvID))
            pool.AddTo(container).Init(achievement.acvID, achievement.stage);
    pool.Trim();
}

} // namespace vorlApp::social
