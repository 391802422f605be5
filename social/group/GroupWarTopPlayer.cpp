/*
 * Fills one player's card from a profile and the number that earned the place, or hides the card
 * when either is missing. The text colour tells the viewer's own group from the opponent, so it
 * depends on the group model at the moment of the call and does not follow later changes.
 */
#include "social/group/GroupWarTopPlayer.h"

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/UserHelpers.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/GroupWarOverview.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

void GroupWarTopPlayer::SetData(std::shared_ptr<const models::profiles::IUserProfile> profile, int value)
{
    if (!profile || value == 0) {
        GroupParts::SetActive(&GetGameObject(), false);
        return;
    }
    auto own = models::Group::instance();
    auto group = profile->group();
    // Groups are matched by id. If either side has no group, the player gets the opponent's
    // colour.
    const bool mine = own && group && group->groupID() == own->groupID();
    if (engine::Text* name = playerName.Get()) {
        name->SetText(scene::ui::StringExtensions::Literal(profile->name()));
        name->SetColor(mine ? GroupWarOverview::myColor : GroupWarOverview::opponentColor);
    }
    if (scene::ui::Logo* logo = playerImage.Get())
        logo->SetData(profile, true);
    if (scene::ui::Logo* logo = groupImage.Get()) {
        // A player without a group shows no group.
        GroupParts::SetActive(logo, group != nullptr);
        if (group)
            logo->SetData(group, false);
    }
    if (engine::Image* icon = rankIcon.Get()) {
        // A failed picture lookup is logged and ends here, so the rank text and score below are
        // still written.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(*profile));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "group war player's rank picture");
        }
    }
    GroupParts::SetText(rankName.Get(), models::profiles::UserHelpers::RankText(*profile));
    GroupParts::SetText(score.Get(), GroupTexts::Number(value));
    // Switched on last, so a card hidden by an earlier call with 0 comes back already filled.
    GroupParts::SetActive(&GetGameObject(), true);
}

} // namespace vorlApp::social
