/*
 * Fills the details page from one war: the time line, both groups' names, logos and points, then
 * two lists of member rows. Init copies the war, sets the header parts first and the rows last, so
 * a page without its row template or containers still shows the header. Both lists draw their rows
 * from a single pool, which is made once and kept for later calls of Init.
 */
#include "social/group/GroupWarDetails.h"

#include <algorithm>
#include <memory>

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/GroupWarInfoMemberStatsEntry.h"
#include "social/group/GroupWarOverview.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

std::string GroupWarDetails::PointsText(int points)
{
    auto catalogue = models::Constants::instance();
    // Without the catalogue the maximum is 0, so any points from 0 upwards pass the test below and
    // show bold and coloured.
    const int max = catalogue ? catalogue->game.groupWarMaxPoints : 0;
    std::string text = GroupTexts::Number(points);
    if (points >= max)
        text = StringExtensions::Color(StringExtensions::Bold(text), MAX_POINTS_COLOR);
    return text + " | " + GroupTexts::Number(max);
}

void GroupWarDetails::SetActive(bool active)
{
    GroupParts::SetActive(&GetGameObject(), active);
}

void GroupWarDetails::Init(const core::actions::GroupWarInfo& groupWar)
{
    _groupWar = groupWar;
    GroupParts::SetText(time.Get(), groupWar.IsActive()
            ? models::Localization::Get("groupWar.since", {"since", core::Utilities::GetNaturalTime(groupWar.dtStart)})
            : GroupWarOverview::RangeText(groupWar));
    auto own = models::Group::instance();
    GroupParts::SetText(myName.Get(), own ? StringExtensions::Literal(own->name()) : std::string());
    if (scene::ui::Logo* logo = myLogo.Get())
        logo->SetData(own, false);
    GroupParts::SetText(opponentName.Get(), StringExtensions::Literal(groupWar.opponent.name()));
    // The logo takes a shared profile, so the opponent is copied; the picture then does not depend
    // on how long the caller keeps its war.
    if (scene::ui::Logo* logo = opponentLogo.Get())
        logo->SetData(std::make_shared<const models::profiles::GroupProfile>(groupWar.opponent), false);
    GroupParts::SetText(myPoints.Get(), PointsText(groupWar.points));
    GroupParts::SetText(opponentPoints.Get(), PointsText(groupWar.opponentPoints));

    if (!_memberStats && memberStatsTemplate)
        _memberStats.emplace(core::GOPool<GroupWarInfoMemberStatsEntry>::Create(memberStatsTemplate));
    if (!_memberStats || !myMemberStatsContainer || !opponentMemberStatsContainer)
        return;
    // Takes the list by value, so the sort leaves the war's own order alone. The stable sort keeps
    // equal points in their given order: 5, 9, 5 becomes 9, 5, 5 with the first 5 still ahead.
    auto byPoints = [](std::vector<core::actions::GroupWarMemberStats> members) {
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.points > b.points; });
        return members;
    };
    // Mark and Trim enclose both loops because both lists share the pool; a Trim between them
    // would run before the opponent's rows are requested.
    _memberStats->Mark();
    for (const auto& member : byPoints(groupWar.members))
        _memberStats->AddTo(*myMemberStatsContainer.Get()).SetData(member);
    for (const auto& member : byPoints(groupWar.opponentMembers))
        _memberStats->AddTo(*opponentMemberStatsContainer.Get()).SetData(member);
    _memberStats->Trim();
}

} // namespace vorlApp::social
