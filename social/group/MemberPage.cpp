/*
 * Fills and drives the editor for one group member, held as a private copy in _member. SetData
 * stores the copy and calls Refresh, which redraws the widgets; while the component is enabled, a
 * change of the group model looks the member up again by user ID and does the same. The toggles
 * feed SelectedRank, which decides both whether the save button is live and what OnSaveClick
 * sends. Saving a rank does not touch the copy, so the new rank shows only once the group model
 * reports it.
 */
#include "social/group/MemberPage.h"

#include <memory>

#include "base/Debug.h"
#include "core/Utilities.h"
#include "core/actions/GroupMemberRequests.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/UserHelpers.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/rank/RankToggle.h"
#include "ui/Dialog.h"
#include "ui/windows/FullscreenWindow.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {
namespace {

using models::Localization;
using scene::ui::Dialog;
using scene::ui::StringExtensions;

// Zero stands for no user. The ranks offered on the page start at 1, and a smaller number stands
// higher.
int MyGroupRank()
{
    auto user = models::User::instance();
    return user ? user->groupRank() : 0;
}

bool HoldsEditMember()
{
    auto group = models::Group::instance();
    return group && group->HasUserRight(models::Group::Rights::EDIT_MEMBER);
}

} // namespace

void MemberPage::OnEnable()
{
    _groupChanged = models::Group::Changed.Add([this] { OnGroupChanged(); });
}

void MemberPage::OnDisable()
{
    _groupChanged.Reset();
}

// The copy goes stale when the model changes, so it is replaced before the redraw. If the lookup
// finds nobody under that user ID, the last copy stays on show.
void MemberPage::OnGroupChanged()
{
    auto user = models::User::instance();
    auto group = models::Group::instance();
    if (!_member || !user || !user->hasGroup() || !group)
        return;
    if (const models::Group::Member* found = group->members.Find(_member->userID())) {
        _member = *found;
        Refresh();
    }
}

void MemberPage::SetData(const models::Group::Member& member)
{
    _member = member;
    Refresh();
}

// Equal rank passes: with the edit right and rank 2, the player may change members of ranks 2, 3
// and 4, the own entry included, but not the boss at 1. A group with a single member is refused
// whatever the rank.
bool MemberPage::MayChangeRank() const
{
    auto group = models::Group::instance();
    return _member && group && HoldsEditMember() && _member->groupRank() >= MyGroupRank() && group->members.size() > 1;
}

void MemberPage::Refresh()
{
    if (!_member)
        return;
    const models::Group::Member& member = *_member;
    if (auto group = models::Group::instance())
        GroupParts::SetText(groupName.Get(), StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(*group)));
    GroupParts::SetText(memberName.Get(), StringExtensions::Literal(member.name()));
    // The logo gets its own shared copy, so a later assignment to _member does not alter what it
    // holds.
    if (scene::ui::Logo* logo = memberIcon.Get())
        logo->SetData(std::make_shared<const models::Group::Member>(member), true);
    if (engine::Image* icon = memberRank.Get()) {
        // A rank picture that cannot be found is logged and leaves the previous sprite; the rest
        // of the page is still filled.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(member));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "group member's rank picture");
        }
    }
    const engine::Culture& culture = engine::Culture::Current();
    // Without a join date the line is set to empty text, or it would keep the date of the member
    // shown before.
    GroupParts::SetText(memberSince.Get(), member.dtJoin
            ? Localization::Get("group.member.since",
                  {"since", culture.FormatDate(*member.dtJoin, engine::Culture::DateStyle::ShortDate, engine::TimeZoneChoice::Local)})
            : std::string());

    const bool mayChange = MayChangeRank();
    const int myRank = MyGroupRank();
    // With the player at rank 2 and the member at rank 3, toggle 3 is switched on, toggles 2 to 4
    // can be chosen and toggle 1 is locked. When mayChange is false all of them are locked and
    // only show the rank.
    for (const auto& weak : rankToggles) {
        if (RankToggle* toggle = weak.Get()) {
            toggle->SetIsOn(toggle->rank == member.groupRank());
            toggle->SetInteractable(mayChange && toggle->rank >= myRank);
        }
    }
    GroupParts::SetActive(saveButton.Get(), mayChange);
    // Called directly because the save button depends on the member as well as on the toggles: it
    // must be settled even when no toggle changed its state.
    OnToggleChanged();

    const bool own = models::profiles::UserHelpers::IsMyUser(member);
    // The player's own entry needs no right, since there the button means leaving. For another
    // member the rule is the edit right plus a rank number not below the player's.
    GroupParts::SetActive(removeButton.Get(), own || (HoldsEditMember() && member.groupRank() >= myRank));
    GroupParts::SetText(removeText.Get(), Localization::Get(own ? "group.leave.title" : "removeMember"));

    if (engine::Image* icon = memberStatusIcon.Get()) {
        auto catalogue = models::Constants::instance();
        // Index 0 is the online icon and 1 the offline one. A catalogue with too few icons leaves
        // the picture as it is.
        const std::size_t index = member.online ? 0 : 1;
        if (catalogue && index < catalogue->groupMemberStatusIcons.size())
            icon->SetSprite(catalogue->groupMemberStatusIcons[index]);
    }
    GroupParts::SetText(offensiveUnits.Get(), GroupTexts::Number(member.stats.offensiveUnits));
    GroupParts::SetText(defensiveUnits.Get(), GroupTexts::Number(member.stats.defensiveUnits));
    std::string online;
    if (member.online)
        online = Localization::Get("group.member.stats.onlineNow");
    else if (member.stats.lastOnline)
        online = core::Utilities::GetNaturalTime(*member.stats.lastOnline);
    else
        online = Localization::Get("group.member.stats.onlineError");
    GroupParts::SetText(lastOnline.Get(), online);
    GroupParts::SetText(gwTotal.Get(), GroupTexts::Number(member.stats.numWars));
    GroupParts::SetText(gwSectors.Get(), GroupTexts::Number(member.stats.numSectors));
    GroupParts::SetText(gwMvp.Get(), GroupTexts::Number(member.stats.numBest));
    GroupParts::SetText(gwDangerous.Get(), GroupTexts::Number(member.stats.numDangerous));
    GroupParts::SetText(gwActive.Get(), GroupTexts::Number(member.stats.numActive));
}

// The scan follows the order of rankToggles and skips toggles that no longer exist.
int MemberPage::SelectedRank() const
{
    for (const auto& weak : rankToggles)
        if (RankToggle* toggle = weak.Get(); toggle && toggle->isOn())
            return toggle->rank;
    return 0;
}

// For a member of rank 3, choosing 4 enables saving, while going back to 3 or switching every
// toggle off disables it.
void MemberPage::OnToggleChanged()
{
    if (engine::Button* save = saveButton.Get()) {
        const int selected = SelectedRank();
        save->SetInteractable(_member && selected > 0 && selected != _member->groupRank());
    }
}

// Tests the same conditions as OnToggleChanged again, so a request never depends on the button's
// state alone.
void MemberPage::OnSaveClick()
{
    scene::sound::Sound::BUTTON.Play();
    const int selected = SelectedRank();
    if (!_member || selected <= 0 || selected == _member->groupRank())
        return;
    engine::Log::Info("group: changeMemberRank " + std::to_string(_member->userID()) + " to " + std::to_string(selected));
    std::make_shared<core::actions::ChangeMemberRank>(_member->userID(), selected)->Run();
}

void MemberPage::OnRemoveClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_member)
        return;
    if (models::profiles::UserHelpers::IsMyUser(*_member)) {
        // Rank 1 is the boss, whose leaving is confirmed with a text of its own.
        const char* text = MyGroupRank() == 1 ? "group.leaveBoss.text" : "group.leave.text";
        Dialog::Show(Localization::Get("group.leave.title"), Localization::Get(text), Localization::Get("yes"),
            [](Dialog& dialog) {
                engine::Log::Info("group: leaveGroup");
                // The window closes from the request's callback, whereas the dialog slides out at
                // once.
                std::make_shared<core::actions::LeaveGroup>()->Run([](const core::actions::DefaultResult&) {
                    scene::ui::FullscreenWindow::Hide();
                });
                dialog.SlideOut();
            },
            Localization::Get("no"));
        return;
    }
    // ID and name are copied before the dialog opens. The page may be given another member while
    // the question is up, and the answer must still apply to the one who was named in it.
    const int userID = _member->userID();
    const std::string name = StringExtensions::Literal(_member->name());
    Dialog::Show(Localization::Get("group.dismissMember.title", {"name", name}), Localization::Get("group.dismissMember.text", {"name", name}),
        Localization::Get("yes"),
        [userID](Dialog& dialog) {
            engine::Log::Info("group: removeMember " + std::to_string(userID));
            std::make_shared<core::actions::RemoveMember>(userID)->Run();
            scene::ui::FullscreenWindow::Hide();
            dialog.SlideOut();
        },
        Localization::Get("no"));
}

} // namespace vorlApp::social
