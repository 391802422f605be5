/*
 * Fills the view of one group found by the search and handles the user's application to it.
 * DisplayGroup stores the group and refreshes every part from it; the click handlers then act on
 * that stored group. Applying goes from the start button to a composer with a message, then
 * through a request to the cancel button, and cancelling leads back to the start. The pools for
 * member and achievement rows are created on first use and kept for the groups shown later.
 */
#include "social/group/SearchResultGroup.h"

#include <memory>

#include "core/actions/GroupApplicationRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IGroupProfileable.h"
#include "social/group/GroupAchievement.h"
#include "social/group/GroupListing.h"
#include "social/group/GroupMember.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {
namespace {

using models::Localization;
using scene::ui::StringExtensions;

bool HasGroup()
{
    auto user = models::User::instance();
    return user && user->hasGroup();
}

bool CanJoin()
{
    auto user = models::User::instance();
    return user && user->CanJoinGroup();
}

} // namespace

// A null group changes nothing, so the view keeps what it showed before. The group is stored first
// because ShowApplicationControls, ShowMembers and the later clicks all read it from the field.
void SearchResultGroup::DisplayGroup(std::shared_ptr<const models::profiles::IGroupProfileable> group)
{
    if (!group)
        return;
    _group = std::move(group);
    const models::profiles::IGroupProfileable& shown = *_group;
    const bool hasGroup = HasGroup();
    auto user = models::User::instance();
    GroupParts::SetActive(myGroup.Get(), hasGroup);
    // A user without a group who may not create one sees neither button.
    GroupParts::SetActive(createGroup.Get(), !hasGroup && user && user->CanCreateGroup());

    GroupParts::SetText(groupName.Get(), StringExtensions::Literal("[" + shown.tag() + "] " + shown.name()));
    GroupParts::SetText(points.Get(), Localization::Get("group.points", {"points", GroupTexts::Number(shown.rankPoints())}));
    GroupParts::SetText(memberCount.Get(), GroupTexts::Number(static_cast<long long>(shown.GetMembers().size())));
    GroupParts::SetText(maxMembers.Get(), GroupTexts::Number(models::Group::MAX_MEMBERS));
    if (engine::Text* text = profileText.Get()) {
        const std::string profile = shown.profileText();
        // Trimming serves only the test: a profile of blanks counts as empty, while a real one is
        // shown with its own spacing. Both branches set the alignment because the same text object
        // is reused, and a centred notice would otherwise leave the next group's profile centred.
        if (!GroupTexts::Trim(profile).empty()) {
            text->SetText(StringExtensions::Literal(profile));
            text->SetAlignment(engine::TextAnchor::MiddleLeft);
        } else {
            text->SetText(StringExtensions::Italic(Localization::Get("group.noProfileText")));
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
        }
    }
    if (scene::ui::Logo* logo = groupIcon.Get())
        logo->SetData(_group, true);

    ShowApplicationControls();
    ShowMembers();
    if (!_achievements && acvTemplate)
        _achievements.emplace(core::GOPool<GroupAchievement>::Create(acvTemplate));
    if (_achievements && acvContainer)
        GroupListing::ShowAchievements(*_achievements, *acvContainer.Get(), shown.achievements());
    warRecord.Show(shown.groupWarsTotal(), shown.groupWarsWon());
    // The view is switched on after everything is filled in, so it does not appear with the
    // previous group's data. SearchPage::IsShowingGroup reads this same flag.
    GetGameObject().SetActive(true);
    engine::Log::Info("group: shows the group " + std::to_string(shown.groupID()));
}

void SearchResultGroup::ShowMembers()
{
    if (!_members && memberTemplate)
        _members.emplace(core::GOPool<GroupMember>::Create(memberTemplate));
    engine::GameObject* container = membersContainer.Get();
    if (!_members || !container)
        return;
    // Mark and Trim enclose one pass over the pool. The members and the applicants have to be
    // added between them to count as one list, members first.
    _members->Mark();
    for (const auto* member : GroupListing::SortedMembers(*_group))
        _members->AddTo(*container).Init(*_group, *member, {});
    auto own = models::Group::instance();
    // Applicants are listed only when the shown group is the user's own. They come from the user's
    // group model and not from the shown profile, so their rows are set up with that model.
    if (own && ContainsUserGroup())
        for (const auto* applicant : GroupListing::SortedApplicants(*own))
            _members->AddTo(*container).Init(*own, *applicant);
    _members->Trim();
}

bool SearchResultGroup::ContainsUserGroup() const
{
    return _group && models::profiles::GroupHelpers::IsMyGroup(*_group);
}

// Chooses the controls from three facts. Without a group of one's own, a searching group offers
// Start, or Cancel once an application runs, and a group that is not searching shows the notice.
// The composer is closed each time, so an unsent message does not stay open when another group is
// displayed.
void SearchResultGroup::ShowApplicationControls()
{
    const bool hasGroup = HasGroup();
    const bool applying = _group && _group->applying();
    const bool searching = _group && _group->searching();
    GroupParts::SetActive(applicationStart.Get(), !hasGroup && searching && !applying);
    ShowComposer(false);
    GroupParts::SetActive(applicationCancel.Get(), applying);
    GroupParts::SetActive(noApplication.Get(), !hasGroup && !searching);
}

void SearchResultGroup::ShowComposer(bool composing)
{
    GroupParts::SetActive(applicationStop.Get(), composing);
    GroupParts::SetActive(applicationSubmit.Get(), composing);
    GroupParts::SetActive(applicationText.Get(), composing);
}

void SearchResultGroup::OnApplicationStartClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!CanJoin()) {
        scene::ui::Dialog::Show(Localization::Get("group.join.noLawyerTitle"), Localization::Get("group.join.noLawyerMessage"));
        return;
    }
    // The input is emptied on each start, so a message typed for one group is not carried over to
    // the next.
    if (engine::InputField* input = applicationText.Get())
        input->SetText("");
    GroupParts::SetActive(applicationStart.Get(), false);
    ShowComposer(true);
}

void SearchResultGroup::OnApplicationStopClick()
{
    scene::sound::Sound::BUTTON.Play();
    GroupParts::SetActive(applicationStart.Get(), true);
    ShowComposer(false);
}

void SearchResultGroup::OnApplicationSubmitClick()
{
    scene::sound::Sound::BUTTON.Play();
    // The right to join is checked again here because it may have changed while the message was
    // being written. An empty message is allowed and sent as it is.
    if (!CanJoin() || !_group)
        return;
    engine::InputField* input = applicationText.Get();
    const std::string message = GroupTexts::Trim(input ? input->GetText() : std::string());
    auto request = std::make_shared<core::actions::AddApplication>(_group->groupID(), message);
    if (engine::Button* button = applicationSubmit.Get())
        request->SetButton(*button);
    // The answer can arrive after the view is gone, so the callback holds a weak reference and
    // checks it first. Start was already hidden when the composer opened, so only the composer and
    // Cancel need switching.
    engine::WeakRef<SearchResultGroup> self = this;
    request->Run([self](const core::actions::DefaultResult&) {
        SearchResultGroup* view = self.Get();
        if (!view)
            return;
        view->ShowComposer(false);
        GroupParts::SetActive(view->applicationCancel.Get(), true);
        engine::Log::Info("group: the application was sent");
    });
}

void SearchResultGroup::OnApplicationCancelClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_group)
        return;
    auto request = std::make_shared<core::actions::CancelApplication>(_group->groupID());
    if (engine::Button* button = applicationCancel.Get())
        request->SetButton(*button);
    engine::WeakRef<SearchResultGroup> self = this;
    request->Run([self](const core::actions::DefaultResult&) {
        SearchResultGroup* view = self.Get();
        if (!view)
            return;
        // Start and Cancel share one place in the layout, so the answer has to switch both.
        GroupParts::SetActive(view->applicationStart.Get(), true);
        GroupParts::SetActive(view->applicationCancel.Get(), false);
        engine::Log::Info("group: the application was withdrawn");
    });
}

} // namespace vorlApp::social
