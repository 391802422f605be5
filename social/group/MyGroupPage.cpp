/*
 * Shows the player's own group and turns clicks into requests to change it. While the page is
 * enabled, each change of the group model runs OnGroupChanged, which redraws texts, lists, logo
 * and edit buttons from the model. The click handlers switch small editors on and off, compare the
 * input with the model and send only what differs. Apart from deletion, these requests have no
 * callback, so the labels change when the model does and not when a button is pressed. The war
 * history and the member editor are sub-pages that are shown and hidden from here.
 */
#include "social/group/MyGroupPage.h"

#include <memory>

#include "base/Debug.h"
#include "core/actions/GroupApplicationRequests.h"
#include "core/actions/GroupManagementRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "social/group/GroupAchievement.h"
#include "social/group/GroupListing.h"
#include "social/group/GroupMember.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/GroupWarsPage.h"
#include "social/group/LogoBuilderPage.h"
#include "social/group/MemberPage.h"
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

// A group in the model counts only when the user belongs to one; otherwise the result is null.
// Handlers that act on the group ask for it at the moment of use, because it can go away while an
// editor or dialog is open.
std::shared_ptr<const models::Group> OwnGroup()
{
    auto user = models::User::instance();
    auto group = models::Group::instance();
    return user && user->hasGroup() ? group : nullptr;
}

// For places that have no group at hand. OnGroupChanged asks the same helper once and passes the
// answer on.
bool MayEdit()
{
    auto group = OwnGroup();
    return group && models::profiles::GroupHelpers::CanEditGroup(*group);
}

std::string TextOf(const engine::WeakRef<engine::InputField>& input)
{
    return input ? input->GetText() : std::string();
}

void SetInput(const engine::WeakRef<engine::InputField>& input, const std::string& text)
{
    if (engine::InputField* field = input.Get())
        field->SetText(text);
}

// One request carries one field, so saving a new name and a new tag sends two. Nothing is written
// to the local model here.
void Modify(const std::string& field, const std::string& value)
{
    engine::Log::Info("group: modifyGroup " + field);
    std::make_shared<core::actions::ModifyGroup>(field, value)->Run();
}

void Play()
{
    scene::sound::Sound::BUTTON.Play();
}

} // namespace

// The subscription lives from enable to disable, so a hidden page does no redrawing and sends no
// read marks.
void MyGroupPage::OnEnable()
{
    _groupChanged = models::Group::Changed.Add([this] { OnGroupChanged(); });
}

void MyGroupPage::OnDisable()
{
    _groupChanged.Reset();
}

// Both sub-pages are closed before the page appears, so it always opens on its main view, whatever
// was left open last time. The war history is opened last, or the first step would close it again.
void MyGroupPage::Show(bool showGroupWars)
{
    HideGroupWarsPage();
    HideMemberEditor();
    GroupParts::SetActive(&GetGameObject(), true);
    if (showGroupWars)
        ShowGroupWarsPage();
}

// The member is set before the editor becomes visible, so it never shows the previous one. The
// member list calls this when an entry is chosen.
void MyGroupPage::ShowMemberEditor(const models::Group::Member& member)
{
    if (MemberPage* editor = memberEditor.Get()) {
        editor->SetData(member);
        GroupParts::SetActive(editor, true);
        engine::Log::Info("group: the member editor shows " + std::to_string(member.userID()));
    }
}

void MyGroupPage::HideMemberEditor()
{
    GroupParts::SetActive(memberEditor.Get(), false);
}

void MyGroupPage::ShowGroupWarsPage()
{
    GroupParts::SetActive(gwPage.Get(), true);
}

void MyGroupPage::HideGroupWarsPage()
{
    GroupParts::SetActive(gwPage.Get(), false);
}

void MyGroupPage::OnGroupChanged()
{
    auto group = OwnGroup();
    if (!group)
        return;
    // Having the page open counts as reading the applications. The request goes out on each change
    // that still reports unread ones.
    if (group->numUnreadApplications > 0)
        std::make_shared<core::actions::MarkApplicationsRead>()->Run();
    // The pools are made on the first change that finds a group, not in OnEnable, and are then
    // kept, so later redraws reuse them. Without its template a pool stays empty and its list is
    // skipped.
    if (!_members && memberTemplate)
        _members.emplace(core::GOPool<GroupMember>::Create(memberTemplate));
    if (!_achievements && acvTemplate)
        _achievements.emplace(core::GOPool<GroupAchievement>::Create(acvTemplate));
    const bool mayEdit = models::profiles::GroupHelpers::CanEditGroup(*group);
    RefreshBase(*group, mayEdit);
    RefreshMembers(*group);
    if (_achievements && acvContainer)
        GroupListing::ShowAchievements(*_achievements, *acvContainer.Get(), group->achievements());
    warRecord.Show(group->groupWarsTotal(), group->groupWarsWon());
    RefreshEditOptions(mayEdit);
}

// Labels get their text through StringExtensions::Literal, while the inputs get the model's plain
// string. What the player edits can therefore be compared directly with the model when it is
// saved.
void MyGroupPage::RefreshBase(const models::Group& group, bool mayEdit)
{
    GroupParts::SetText(groupName.Get(), StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(group)));
    GroupParts::SetText(points.Get(), Localization::Get("group.points", {"points", std::to_string(group.rankPoints())}));
    GroupParts::SetText(memberCount.Get(), std::to_string(group.members.size()));
    GroupParts::SetText(maxMembers.Get(), std::to_string(models::Group::MAX_MEMBERS));
    if (engine::Text* text = profileText.Get()) {
        const std::string profile = group.profileText();
        // The placeholder for a missing text is italic and centred, a real one left-aligned. Both
        // branches set the alignment because the same label serves for both.
        if (profile.empty()) {
            text->SetText(StringExtensions::Italic(Localization::Get("group.noProfileText")));
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
        } else {
            text->SetText(StringExtensions::Literal(profile));
            text->SetAlignment(engine::TextAnchor::MiddleLeft);
        }
        SetInput(profileEdit, profile);
    }
    if (engine::Text* text = motd.Get()) {
        const std::string message = group.motd();
        if (message.empty()) {
            // Those who may edit see a different text in place of an empty message than other
            // members do.
            text->SetText(StringExtensions::Italic(Localization::Get(mayEdit ? "group.motd" : "group.noMotd")));
        } else {
            text->SetText(StringExtensions::Literal(message));
            SetInput(motdEdit, message);
        }
    }
    SetInput(nameEdit, group.name());
    SetInput(tagEdit, group.tag());
    if (engine::Button* toggle = searchingButton.Get()) {
        GroupParts::SetActive(toggle, mayEdit);
        // The yes and no images share one button, and exactly one of them is active. The button's
        // target graphic has to follow, or its press effects would go to the hidden image.
        engine::Image* shown = group.searching() ? searchingYes.Get() : searchingNo.Get();
        GroupParts::SetActive(searchingYes.Get(), group.searching());
        GroupParts::SetActive(searchingNo.Get(), !group.searching());
        toggle->SetTargetGraphic(shown);
    }
    // The logo takes a shared pointer, which the reference parameter cannot supply, so the group
    // is fetched from the model again.
    if (scene::ui::Logo* logo = groupImage.Get())
        logo->SetData(models::Group::instance(), true);
    if (LogoBuilderPage* builder = imageEditor.Get()) {
        // Remembered before the attempt, so the catch block has a logo to go back to.
        const std::string before = builder->GetCurrentImage();
        try {
            builder->SetImage(group.image());
        } catch (const std::exception& e) {
            // A logo of the server that does not read leaves the builder as it was.
            core::Debug::LogException(e, "group: the group's logo");
            builder->SetImage(before);
        }
    }
}

// Members come first and applicants after them, both from the same pool. Mark opens the pass, each
// AddTo supplies an entry, and Trim ends it; Trim must come after both loops, or the applicants
// would fall outside the pass.
void MyGroupPage::RefreshMembers(const models::Group& group)
{
    engine::GameObject* container = membersContainer.Get();
    if (_members && container) {
        _members->Mark();
        // The entries keep the callback after this method returns, so they hold the page weakly
        // and do nothing once it is gone.
        engine::WeakRef<MyGroupPage> self = this;
        for (const auto* member : GroupListing::SortedMembers(group)) {
            _members->AddTo(*container).Init(group, *member, [self](const models::Group::Member& shown) {
                if (MyGroupPage* page = self.Get())
                    page->ShowMemberEditor(shown);
            });
        }
        // Applicants are set up without a callback, so choosing one does not open the member
        // editor.
        for (const auto* applicant : GroupListing::SortedApplicants(group))
            _members->AddTo(*container).Init(group, *applicant);
        _members->Trim();
    }
    // One member and no applicants shows the hint; a single applicant or a second member hides it.
    GroupParts::SetActive(recruitMembersHint.Get(), group.members.size() == 1 && group.applicants.empty());
    engine::Log::Info("group: the own group lists " + std::to_string(group.members.size()) + " members and " +
                      std::to_string(group.applicants.size()) + " applicants");
}

// These buttons are hidden, not greyed out, for members without the right. The searching button
// follows the same rule but is handled in RefreshBase, together with its images.
void MyGroupPage::RefreshEditOptions(bool mayEdit)
{
    for (engine::Button* button : {editName.Get(), editImage.Get(), editProfileText.Get(), editMotd.Get(), deleteGroup.Get()})
        GroupParts::SetActive(button, mayEdit);
}

// The name editor, the profile editor and the searching area take turns: opening one editor hides
// the other two, and closing it brings the searching area back. A new editor in this place has to
// join that exchange.
void MyGroupPage::OnEditNameClick()
{
    Play();
    GroupParts::SetActive(nameEditContainer.Get(), true);
    GroupParts::SetActive(searching.Get(), false);
    GroupParts::SetActive(profileEditContainer.Get(), false);
}

void MyGroupPage::OnCancelNameClick()
{
    Play();
    GroupParts::SetActive(nameEditContainer.Get(), false);
    GroupParts::SetActive(searching.Get(), true);
}

// Both texts are trimmed and checked before anything is sent, so a valid name is not saved
// alongside a bad tag. After an error the editor stays open with what was typed.
void MyGroupPage::OnSaveNameClick()
{
    Play();
    auto group = OwnGroup();
    if (!group)
        return;
    const std::string name = GroupTexts::Trim(TextOf(nameEdit));
    const std::string tag = GroupTexts::Trim(TextOf(tagEdit));
    if (!GroupTexts::IsValidName(name)) {
        Dialog::Show(Localization::Get("error"), Localization::Get("group.create.nameLengthError"));
        return;
    }
    if (!GroupTexts::IsValidTag(tag)) {
        Dialog::Show(Localization::Get("error"), Localization::Get("group.create.tagLengthError"));
        return;
    }
    // Unchanged fields send nothing: with a new name and the old tag, one request goes out.
    if (name != group->name())
        Modify("name", name);
    if (tag != group->tag())
        Modify("tag", tag);
    // The inputs take the trimmed texts, so they match what was sent.
    SetInput(nameEdit, name);
    SetInput(tagEdit, tag);
    GroupParts::SetActive(nameEditContainer.Get(), false);
    GroupParts::SetActive(searching.Get(), true);
}

void MyGroupPage::OnEditProfileClick()
{
    Play();
    GroupParts::SetActive(profileEditContainer.Get(), true);
    GroupParts::SetActive(searching.Get(), false);
    GroupParts::SetActive(nameEditContainer.Get(), false);
}

void MyGroupPage::OnCancelProfileClick()
{
    Play();
    GroupParts::SetActive(profileEditContainer.Get(), false);
    GroupParts::SetActive(searching.Get(), true);
}

// There is no length check here. An emptied text is sent like any other change, and once the model
// has it the placeholder appears.
void MyGroupPage::OnSaveProfileClick()
{
    Play();
    auto group = OwnGroup();
    if (!group)
        return;
    const std::string text = GroupTexts::Trim(TextOf(profileEdit));
    if (text != group->profileText())
        Modify("profileText", text);
    GroupParts::SetActive(profileEditContainer.Get(), false);
    GroupParts::SetActive(searching.Get(), true);
}

// The message editor replaces its own label and edit button and leaves the name and profile
// editors alone.
void MyGroupPage::OnEditMotdClick()
{
    Play();
    GroupParts::SetActive(motdEditContainer.Get(), true);
    GroupParts::SetActive(motd.Get(), false);
    GroupParts::SetActive(editMotd.Get(), false);
}

void MyGroupPage::OnCancelMotdClick()
{
    Play();
    GroupParts::SetActive(motdEditContainer.Get(), false);
    GroupParts::SetActive(motd.Get(), true);
    // The right is asked for again, since the player's rank may have changed while the editor was
    // open.
    GroupParts::SetActive(editMotd.Get(), MayEdit());
}

void MyGroupPage::OnSaveMotdClick()
{
    Play();
    auto group = OwnGroup();
    if (!group)
        return;
    const std::string text = GroupTexts::Trim(TextOf(motdEdit));
    if (text != group->motd())
        Modify("motd", text);
    GroupParts::SetActive(motdEditContainer.Get(), false);
    GroupParts::SetActive(motd.Get(), true);
    GroupParts::SetActive(editMotd.Get(), MayEdit());
}

void MyGroupPage::OnEditImageClick()
{
    Play();
    GroupParts::SetActive(imageEditor.Get(), true);
}

void MyGroupPage::OnCloseImageEditorClick()
{
    Play();
    GroupParts::SetActive(imageEditor.Get(), false);
}

// The builder's logo is compared as a string with the group's, so saving without a change sends
// nothing. The editor closes in either case, even when the group is gone.
void MyGroupPage::OnSaveImageClick()
{
    Play();
    auto group = OwnGroup();
    LogoBuilderPage* builder = imageEditor.Get();
    if (group && builder) {
        const std::string logo = builder->GetCurrentImage();
        if (logo != group->image()) {
            Modify("image", logo);
            builder->SetImage(logo);
        }
    }
    GroupParts::SetActive(builder, false);
}

// The question sets the state instead of flipping it: yes means searching, no means not searching.
// An answer that matches the current state sends nothing, so yes for a group already searching
// only closes the dialog.
void MyGroupPage::OnSearchingClick()
{
    Dialog::Show(Localization::Get("group.searching.title"), Localization::Get("group.searching.text"), Localization::Get("yes"),
        [](Dialog& dialog) {
            dialog.SlideOut();
            // Fetched when the answer comes, not when the dialog opens, so the comparison uses the
            // state at that moment. The callbacks capture nothing and do not need the page to
            // exist.
            auto group = OwnGroup();
            if (group && !group->searching())
                Modify("searching", "1");
        },
        Localization::Get("no"),
        [](Dialog& dialog) {
            dialog.SlideOut();
            auto group = OwnGroup();
            if (group && group->searching())
                Modify("searching", "0");
        });
}

void MyGroupPage::OnDeleteClick()
{
    Play();
    Dialog::Show(Localization::Get("group.delete.title"), Localization::Get("group.delete.text"), Localization::Get("yes"),
        [](Dialog& dialog) {
            engine::Log::Info("group: deleteGroup");
            // Deletion is the one request here with a callback: the window closes from it, while
            // the dialog slides out at once.
            std::make_shared<core::actions::DeleteGroup>()->Run([](const core::actions::DefaultResult&) {
                scene::ui::FullscreenWindow::Hide();
            });
            dialog.SlideOut();
        },
        Localization::Get("no"));
}

void MyGroupPage::OnShowGroupWarsClick()
{
    Play();
    ShowGroupWarsPage();
}

void MyGroupPage::OnHideGroupWarsClick()
{
    Play();
    HideGroupWarsPage();
}

// Hiding leaves the editor's member in place; the next ShowMemberEditor replaces it before the
// editor is seen again.
void MyGroupPage::OnCloseMemberEditorClick()
{
    Play();
    HideMemberEditor();
}

} // namespace vorlApp::social
