/*
 * Fills one member row for the war details. The rows come from a pool and can be filled again for
 * another member, so SetData also clears the score and switches the shadow off again where the new
 * member needs it.
 */
#include "social/group/GroupWarInfoMemberStatsEntry.h"

#include <memory>

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profiles/UserHelpers.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

void GroupWarInfoMemberStatsEntry::SetData(const core::actions::GroupWarMemberStats& stats)
{
    if (scene::ui::Logo* picture = logo.Get())
        picture->SetData(std::make_shared<const models::profiles::UserProfile>(stats.profile), false);
    GroupParts::SetText(memberName.Get(), scene::ui::StringExtensions::Literal(stats.profile.name()));
    if (engine::Image* icon = rankIcon.Get()) {
        // A failing rank picture is logged and the row goes on with its texts. Let through, the
        // exception would end GroupWarDetails::Init in the middle of its lists, before Trim.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(stats.profile));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "group war member's rank picture");
        }
    }
    GroupParts::SetText(rankName.Get(), models::profiles::UserHelpers::RankText(stats.profile));
    const bool none = stats.points <= 0;
    GroupParts::SetActive(shadow.Get(), none);
    GroupParts::SetText(score.Get(), none ? std::string() : GroupTexts::Number(stats.points));
}

} // namespace vorlApp::social
