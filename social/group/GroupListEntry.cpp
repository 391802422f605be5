/*
 * Fills one row of the group search from a search answer and remembers the group's id, which is
 * all a later tap needs to open the group's profile.
 */
#include "social/group/GroupListEntry.h"

#include <memory>

#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/profiles/GroupHelpers.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using models::Localization;
using scene::ui::StringExtensions;

void GroupListEntry::SetData(const core::actions::SearchGroupInfo& group)
{
    _groupID = group.groupID();
    GroupParts::SetText(groupTag.Get(), StringExtensions::Literal(group.tag()));
    GroupParts::SetText(groupName.Get(), StringExtensions::Literal(group.name()));
    GroupParts::SetText(groupBoss.Get(), Localization::Get("groupListBoss", {"boss", StringExtensions::Literal(group.bossName())}));
    GroupParts::SetText(groupMembers.Get(), Localization::Get("groupListMembers",
        {"members", GroupTexts::Number(group.numMembers()), "maxMembers", GroupTexts::Number(models::Group::MAX_MEMBERS)}));
    // The row shows a hundredth of the stored score: 250000 is passed on for formatting as 2500.
    GroupParts::SetText(groupScore.Get(), GroupTexts::Number(group.score / 100));
    // The logo takes shared ownership, while `group` is only a reference into the caller's list.
    // The copy keeps the picture's data valid after a new search replaces that list.
    if (scene::ui::Logo* picture = logo.Get())
        picture->SetData(std::make_shared<const core::actions::SearchGroupInfo>(group), true);
}

void GroupListEntry::ShowGroup()
{
    scene::sound::Sound::BUTTON.Play();
    models::profiles::GroupHelpers::DisplayProfile(_groupID);
}

} // namespace vorlApp::social
