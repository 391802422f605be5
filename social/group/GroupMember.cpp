/*
 * Fills a row for a group member or an applicant. Both Init overloads store a copy of the person
 * in `_model`, write the rank line and choose what the button should do; SetUp then draws the
 * shared parts from `_model` and decides by group and rights whether the button appears. The
 * button's listener owns its action, so a click works without the objects that were passed to
 * Init.
 */
#include "social/group/GroupMember.h"

#include <memory>

#include "base/Debug.h"
#include "core/actions/GroupApplicationRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/UserHelpers.h"
#include "social/group/GroupParts.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {
namespace {

using models::Localization;
using models::profiles::GroupHelpers;
using scene::ui::Dialog;
using scene::ui::StringExtensions;

// The player may handle members and applications of this group.
bool MayEditMembers(const models::profiles::IGroupProfileable& group)
{
    // Being in the group isn't enough: the player's own group must be loaded and grant the right
    // to edit members.
    auto own = models::Group::instance();
    return GroupHelpers::IsMyGroup(group) && own && own->HasUserRight(models::Group::Rights::EDIT_MEMBER);
}

void Close(Dialog& dialog)
{
    dialog.SlideOut();
}

} // namespace

void GroupMember::Init(const models::profiles::IGroupProfileable& group, const models::Group::Member& member,
    ShowMemberEditorDelegate showMemberEditor)
{
    // The row and the editor callback share this copy, so a later click doesn't depend on the
    // caller's `member` reference.
    auto copy = std::make_shared<const models::Group::Member>(member);
    _model = copy;
    GroupParts::SetText(memberRank.Get(), Localization::Get("group.rank." + std::to_string(member.groupRank())));
    std::function<void()> action;
    if (showMemberEditor)
        action = [copy, showMemberEditor] { showMemberEditor(*copy); };
    SetUp(group, member.online ? Status::ONLINE : Status::OFFLINE, false, std::move(action));
}

// The group's state at this moment picks the action. A full group offers only rejection, a group
// at war only an explanation, and any other both acceptance and rejection. The choice isn't made
// again on the click, so the row needs another Init to follow a change.
void GroupMember::Init(const models::Group& group, const models::Group::Applicant& applicant)
{
    _model = std::make_shared<const models::Group::Applicant>(applicant);
    GroupParts::SetText(memberRank.Get(), Localization::Get("group.applicant"));
    const int userID = applicant.userID();
    const std::string name = StringExtensions::Literal(applicant.name());
    const std::string title = Localization::Get("group.application.title", {"name", name});
    const std::string message = StringExtensions::Literal(applicant.message);
    std::function<void()> action;
    // Tested before the war, so a group that is both full and at war still lets the player reject
    // the applicant.
    if (group.numMembers() >= models::Group::MAX_MEMBERS) {
        action = [title, message, userID] {
            Dialog::Show(title, message, Localization::Get("group.applicant.reject"), [userID](Dialog& dialog) {
                std::make_shared<core::actions::RejectApplication>(userID)->Run();
                Close(dialog);
            });
        };
    } else if (group.groupWar) {
        action = [title, name] { Dialog::Show(title, Localization::Get("group.application.error.groupWar", {"name", name})); };
    } else {
        action = [title, message, userID] {
            Dialog::Show(title, message,
                Localization::Get("group.applicant.accept"),
                [userID](Dialog& dialog) {
                    std::make_shared<core::actions::AddMember>(userID)->Run();
                    Close(dialog);
                },
                Localization::Get("group.applicant.reject"),
                [userID](Dialog& dialog) {
                    std::make_shared<core::actions::RejectApplication>(userID)->Run();
                    Close(dialog);
                });
        };
    }
    SetUp(group, Status::APPLICANT, true, std::move(action));
}

// Needs `_model` to be set, as it is dereferenced at once; both Init overloads do so before
// calling this.
void GroupMember::SetUp(const models::profiles::IGroupProfileable& group, Status status, bool applicant, std::function<void()> action)
{
    const models::profiles::UserProfile& profile = *_model;
    GroupParts::SetText(memberName.Get(), StringExtensions::Literal(profile.name()));
    if (engine::Image* icon = rankIcon.Get()) {
        // A rank picture that can't be had is logged and skipped, so the rest of the row,
        // including its button, is still set up.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(profile));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "group member's rank picture");
        }
    }
    if (scene::ui::Logo* logo = userIcon.Get())
        logo->SetData(_model, true);

    const bool ownGroup = GroupHelpers::IsMyGroup(group);
    const bool mayEdit = ownGroup && MayEditMembers(group);
    if (engine::Image* icon = memberStatus.Get()) {
        // The status icon is shown only for the player's own group; in other groups' lists it is
        // hidden and its sprite left alone.
        GroupParts::SetActive(icon, ownGroup);
        auto catalogue = models::Constants::instance();
        const auto index = static_cast<std::size_t>(status);
        // The bounds check covers a catalogue with fewer icons than statuses: with two entries, an
        // applicant's index 2 leaves the sprite as it is.
        if (ownGroup && catalogue && index < catalogue->groupMemberStatusIcons.size())
            icon->SetSprite(catalogue->groupMemberStatusIcons[index]);
    }
    // Applicants need the edit right, while member rows show the button to everybody in the group.
    // It must be worked out before `action` is moved into the listener below.
    const bool showAction = action && (applicant ? mayEdit : ownGroup);
    // This picks only the picture. A member without the edit right sees the edit icon on their own
    // row and the view icon on the others.
    const bool edit = applicant || mayEdit || models::profiles::UserHelpers::IsMyUser(profile);
    if (engine::Image* icon = memberActionIcon.Get())
        icon->SetSprite(edit ? editIcon : viewIcon);
    if (engine::Button* button = memberAction.Get()) {
        GroupParts::SetActive(button, showAction);
        // A row that is set up again still carries its former listener; without this a click would
        // also run the action of the person shown before.
        button->OnClick().RemoveAllListeners();
        if (showAction) {
            button->OnClick().AddListener([action = std::move(action)] {
                scene::sound::Sound::BUTTON.Play();
                action();
            });
        }
    }
}

void GroupMember::ShowProfile()
{
    // A row that was never set up has no player to open.
    if (_model)
        models::profiles::UserHelpers::DisplayProfile(*_model);
}

} // namespace vorlApp::social
