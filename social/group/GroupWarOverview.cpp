/*
 * Fills the overview of one war: time range and duration, scores, hall-of-fame points, result
 * pictures, both groups, and three picked players. Awake colours the two names once, and Init can
 * then run for one war after another, replacing texts, pictures and logos. The opponent comes from
 * the war itself, the own group from the current group model. RangeText is static because
 * GroupWarDetails uses it as well for wars that are no longer active.
 */
#include "social/group/GroupWarOverview.h"

#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/platform/TimeZone.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/GroupWarTopPlayer.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

std::string GroupWarOverview::RangeText(const core::actions::GroupWarInfo& groupWar)
{
    const std::string start = core::Utilities::GetNaturalTime(groupWar.dtStart);
    // Without an end there is neither a dash nor a second time, just the start.
    if (!groupWar.dtEnd)
        return start;
    const engine::DateTime end = *groupWar.dtEnd;
    // Compared in local time, the zone the short time is shown in: 18:00 to 19:30 on one local
    // date gives the natural start, a dash and the end's time alone.
    const bool sameDay = engine::CalendarDate(groupWar.dtStart, engine::TimeZoneChoice::Local) ==
                         engine::CalendarDate(end, engine::TimeZoneChoice::Local);
    return start + " - " +
           (sameDay ? engine::Culture::Current().FormatDate(end, engine::Culture::DateStyle::ShortTime, engine::TimeZoneChoice::Local)
                    : core::Utilities::GetNaturalTime(end));
}

void GroupWarOverview::Awake()
{
    if (engine::Text* text = myName.Get())
        text->SetColor(myColor);
    if (engine::Text* text = opponentName.Get())
        text->SetColor(opponentColor);
}

void GroupWarOverview::SetActive(bool active)
{
    GroupParts::SetActive(&GetGameObject(), active);
}

void GroupWarOverview::Init(const core::actions::GroupWarInfo& groupWar)
{
    _groupWar = groupWar;
    GroupParts::SetText(time.Get(), RangeText(groupWar));
    GroupParts::SetText(duration.Get(),
        groupWar.dtEnd ? "(" + core::Utilities::FormatTime(*groupWar.dtEnd - groupWar.dtStart) + ")" : std::string());

    GroupParts::SetText(myScore.Get(), GroupTexts::Number(groupWar.points));
    GroupParts::SetText(opponentScore.Get(), GroupTexts::Number(groupWar.opponentPoints));
    GroupParts::SetText(myHof.Get(), models::Localization::Get("groupWarHofPoints", {"points", GroupTexts::Number(groupWar.hofPoints)}));
    GroupParts::SetText(opponentHof.Get(),
        models::Localization::Get("groupWarHofPoints", {"points", GroupTexts::Number(groupWar.opponentHofPoints)}));
    // There are just two outcomes: whenever IsVictory is false, the own side gets the defeat
    // picture and the opponent the victory picture.
    const bool victory = groupWar.IsVictory();
    if (engine::Image* image = myResult.Get())
        image->SetSprite(victory ? victoryImage : defeatImage);
    if (engine::Image* image = opponentResult.Get())
        image->SetSprite(victory ? defeatImage : victoryImage);

    // The model may hold no group, in which case the own name is left empty.
    auto own = models::Group::instance();
    GroupParts::SetText(myName.Get(), own ? StringExtensions::Literal(own->name()) : std::string());
    if (scene::ui::Logo* logo = myLogo.Get())
        logo->SetData(own, false);
    GroupParts::SetText(opponentName.Get(), StringExtensions::Literal(groupWar.opponent.name()));
    if (scene::ui::Logo* logo = opponentLogo.Get())
        logo->SetData(std::make_shared<const models::profiles::GroupProfile>(groupWar.opponent), false);

    // Fills one player cell. The member pointer chooses which number of the picked member is
    // shown, so the three cells share this code and differ in pick and value.
    auto cell = [](const engine::WeakRef<GroupWarTopPlayer>& weak, const std::optional<core::actions::GroupWarMemberStats>& pick,
                    int core::actions::GroupWarMemberStats::*value) {
        GroupWarTopPlayer* player = weak.Get();
        if (!player)
            return;
        // An empty pick still reaches the cell, as no profile and 0; skipping it would leave the
        // player of the previously shown war standing.
        if (!pick) {
            player->SetData(nullptr, 0);
            return;
        }
        player->SetData(std::make_shared<const models::profiles::UserProfile>(pick->profile), (*pick).*value);
    };
    // The value has to match the pick: the most valuable player shows points, the most dangerous
    // one kills and the most active one operations.
    cell(mostPoints, groupWar.GetMVP(), &core::actions::GroupWarMemberStats::points);
    cell(mostKilled, groupWar.GetMostDangerous(), &core::actions::GroupWarMemberStats::killed);
    cell(mostOps, groupWar.GetMostActive(), &core::actions::GroupWarMemberStats::ops);
}

} // namespace vorlApp::social
