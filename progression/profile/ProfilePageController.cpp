/*
 * Draws one player's profile and turns its button clicks into requests, dialogs or page changes.
 * RefreshUser reads the player from the parent window and runs the smaller refresh steps, which
 * count on its null check. No player is stored here: a friend request hands its result to the
 * parent's SetUser, which comes back as a new refresh. Handlers that wait for an answer capture
 * weak references, because the window or page may be gone by then. The two item pools are made on
 * first use and kept for later refreshes.
 */
#include "progression/profile/ProfilePageController.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/FriendRequests.h"
#include "core/actions/SendMessage.h"
#include "engine/codec/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/UserHelpers.h"
#include "progression/profile/ProfileAchievement.h"
#include "progression/profile/ProfileImage.h"
#include "progression/profile/ProfileMedal.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/tutorial/Tutorial.h"
#include "town/PageParts.h"
#include "town/TownController.h"
#include "ui/Dialog.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::progression {

using models::Localization;
using models::profiles::UserHelpers;
using scene::ui::StringExtensions;
using town::PageParts;

namespace {

// Cuts ASCII whitespace from both ends and leaves inner spaces alone, so "  Ann Lee \n" becomes
// "Ann Lee". A blank text becomes empty, which SendMail tests for. Bytes of multi-byte UTF-8
// characters never match these six characters, so no character is split. The result is a copy and
// may outlive the text it was cut from.
std::string Trimmed(std::string_view text)
{
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

void Play()
{
    scene::sound::Sound::BUTTON.Play();
}

} // namespace

// A page without a parent counts as showing someone else. Callers rely on the reverse too: when
// this is true, _parent and its player exist, so they use _parent without another check.
bool ProfilePageController::ShowsOwnUser() const
{
    return _parent && _parent->ShowsOwnUser();
}

void ProfilePageController::RefreshUser()
{
    // The steps below dereference _parent->user() without checking it, so nothing may be drawn
    // before this test.
    if (!_parent || !_parent->user())
        return;
    if (ShowsOwnUser()) {
        // The hint is optional: an exception from it is logged here, so the page below is still
        // drawn.
        try {
            if (auto* overlay = scene::ui::OverlayController::Current())
                overlay->AddTutorialStep(tutorial::Tutorial::ProfileStep()).Show();
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "profile hint");
        }
    }
    // Each pool is made once, at the first refresh that finds its template. Without a template
    // there is no pool, and the matching refresh step then sets only its title.
    if (!_acvPool && acvTemplate)
        _acvPool = core::GOPool<ProfileAchievement>::Create(acvTemplate);
    if (!_medalPool && medalTemplate)
        _medalPool = core::GOPool<ProfileMedal>::Create(medalTemplate);
    RefreshImage();
    RefreshName();
    RefreshGroup();
    RefreshRank();
    RefreshAchievements();
    RefreshMedals();
    PrepareActions();
    // A refresh also closes the name editor and the mail box, so a model change that arrives while
    // the player types closes them too.
    HideNameEditor();
    HideSendMailBox();
}

void ProfilePageController::RefreshImage()
{
    if (ProfileImage* picture = image.Get())
        picture->SetData(*_parent->user());
    PageParts::SetActive(avatarBuilderButton.Get(), ShowsOwnUser());
}

void ProfilePageController::RefreshName()
{
    PageParts::SetText(usernameText.Get(), StringExtensions::Literal(_parent->user()->name()));
    PageParts::SetActive(editUsernameButton.Get(), ShowsOwnUser());
}

// Runs as a step of RefreshUser and also alone, when the window passes on a change of the group
// model. That is why it checks the parent and player itself.
void ProfilePageController::RefreshGroup()
{
    if (!_parent || !_parent->user())
        return;
    const auto& user = *_parent->user();
    auto group = user.group();
    PageParts::SetActive(groupIcon.Get(), group != nullptr);
    PageParts::SetActive(groupStatus.Get(), group != nullptr);
    // The icon and status are already hidden at this point, so only the name line remains, with a
    // fixed text in place of a group name.
    if (!group) {
        PageParts::SetText(groupName.Get(), Localization::Get("profile.noGroup"));
        return;
    }
    if (scene::ui::Logo* logo = groupIcon.Get())
        logo->SetData(group, true);
    PageParts::SetText(groupName.Get(), StringExtensions::Literal(UserHelpers::GroupText(user)));
    // The rank number becomes part of the text key: rank 2 reads "group.rank.2".
    PageParts::SetText(groupStatus.Get(), Localization::Get("group.rank." + std::to_string(user.groupRank())));
}

void ProfilePageController::RefreshRank()
{
    const int rank = _parent->user()->rank();
    if (engine::Image* icon = rankIcon.Get()) {
        auto con = models::Models::con();
        // A rank without a usable sprite may throw. Catching it here keeps the rank name below and
        // the remaining refresh steps running; the icon then keeps its former sprite, as it also
        // does when the constants are not loaded.
        try {
            if (con)
                icon->SetSprite(con->GetRankSprite(rank));
        } catch (const std::exception& e) {
            core::Debug::LogWarning(std::string("profile: ") + e.what());
        }
    }
    PageParts::SetText(rankname.Get(), Localization::Get("rank_" + std::to_string(rank)));
}

void ProfilePageController::RefreshAchievements()
{
    const auto& user = *_parent->user();
    std::string title = Localization::Get("profileNewAchievements");
    // Only the own title carries a count, since the entries are read from the own user model. With
    // 3 entries that have dtDone and 40 catalogue achievements of clazz "user", it ends in "(3 /
    // 40)". A model that is not loaded counts as 0.
    if (ShowsOwnUser()) {
        auto me = models::Models::user();
        auto con = models::Models::con();
        int done = 0;
        int total = 0;
        if (me)
            for (const auto& [id, entry] : me->achievements)
                done += entry.dtDone ? 1 : 0;
        if (con)
            for (const auto& [id, achievement] : con->achievements)
                total += achievement.clazz == "user" ? 1 : 0;
        title = fmt::format("{} ({} / {})", title, done, total);
    }
    PageParts::SetText(acvTitle.Get(), title);
    engine::GameObject* container = acvContainer.Get();
    if (!_acvPool || !container)
        return;
    // Items are added between Mark and Trim, in the order of latestAchievements. The title is set
    // before the pool check, so it appears even when the list cannot be drawn.
    _acvPool->Mark();
    for (const auto& achievement : user.latestAchievements())
        _acvPool->AddTo(*container).SetData(achievement.acvID, achievement.stage);
    _acvPool->Trim();
}

// A player in region n has earned the medals 1 to n - 1 and is working on medal n. Iteration 5
// gives count 4, next 5 and earned 4, 3. Iteration 1 gives count 0, next 1 and nothing earned.
// Iteration 32 gives count 31, no next and earned 31, 30, 29.
ProfilePageController::MedalRow ProfilePageController::MedalsFor(int iteration)
{
    MedalRow row;
    row.count = iteration - 1;
    // Count 31 is the regular end, reached at iteration 32. From iteration 33 on the count would
    // pass the number of medals, so it is logged and held at 31, which gives the same row as
    // iteration 32.
    if (row.count >= MEDAL_COUNT + 1) {
        core::Debug::LogWarning("iteration = " + std::to_string(row.count));
        row.count = MEDAL_COUNT;
    }
    if (iteration <= MEDAL_COUNT)
        row.next = iteration;
    if (row.count >= 1) {
        // For positive iterations the row holds at most three medals. A next medal takes one place
        // and leaves two for earned ones; with count 31 there is no next, so three earned ones
        // fit.
        const int shown = row.count == MEDAL_COUNT ? 3 : 2;
        // Newest first. The id >= 1 test ends the loop early when too few are earned: count 1 with
        // two places yields only medal 1.
        for (int id = row.count; id > row.count - shown && id >= 1; --id)
            row.earned.push_back(id);
    }
    return row;
}

void ProfilePageController::RefreshMedals()
{
    const MedalRow row = MedalsFor(_parent->user()->iteration());
    // The count is iteration - 1, so an iteration of 0 would give -1; max shows that as 0.
    // Iteration 5 reads "(4 / 31)".
    PageParts::SetText(medalTitle.Get(), fmt::format("{} ({} / {})", Localization::Get("profileNewMedals"), std::max(row.count, 0), MEDAL_COUNT));
    engine::GameObject* container = medalContainer.Get();
    if (!_medalPool || !container)
        return;
    _medalPool->Mark();
    if (row.next) {
        ProfileMedal& medal = _medalPool->AddTo(*container);
        medal.SetData(*row.next);
        medal.SetOpacity(0.25f);
    }
    for (int id : row.earned) {
        ProfileMedal& medal = _medalPool->AddTo(*container);
        medal.SetData(id);
        // Full opacity is set explicitly because a pooled item may have been the faded one in an
        // earlier pass.
        medal.SetOpacity(1);
    }
    _medalPool->Trim();
}

void ProfilePageController::PrepareActions()
{
    const bool own = ShowsOwnUser();
    PageParts::SetActive(actionSendMail.Get(), !own);
    PageParts::SetActive(btnVisitTown.Get(), !own);
    // "self" is a status made up here for the own player; its row in SetFriendAction hides both
    // friend buttons and the indicator.
    SetFriendAction(own ? std::string("self") : _parent->user()->friendStatus());
}

void ProfilePageController::SetFriendAction(const std::optional<std::string>& friendStatus)
{
    if (!friendStatus)
        return;
    struct Row {
        const char* status;
        bool add;
        bool remove;
        bool disabled;
        const char* addCaption;
        const char* removeCaption;
    };
    // One row per status, giving the visibility of the two buttons and the indicator, then the
    // button captions. "pending" shows both, as accept and reject, while "none" shows only the add
    // button. A new status needs a row here to have any effect.
    static constexpr Row rows[] = {
        {"self", false, false, false, nullptr, nullptr},
        {"none", true, false, false, "profile.addFriend", nullptr},
        {"confirmed", false, true, false, nullptr, "profile.cancelFriend"},
        {"pending", true, true, false, "profile.acceptFriend", "profile.rejectFriend"},
        {"active", false, true, false, nullptr, "profile.removeFriend"},
        {"disabled", false, false, true, nullptr, nullptr},
    };
    const auto found = std::find_if(std::begin(rows), std::end(rows), [&](const Row& row) { return *friendStatus == row.status; });
    if (found == std::end(rows))
        return;
    PageParts::SetActive(addFriend.Get(), found->add);
    PageParts::SetActive(removeFriend.Get(), found->remove);
    PageParts::SetActive(friendlistDisabledIndicator.Get(), found->disabled);
    // A null caption belongs to a button the same row hides, so its old text can stay.
    if (found->addCaption)
        PageParts::SetText(addFriendText.Get(), Localization::Get(found->addCaption));
    if (found->removeCaption)
        PageParts::SetText(removeFriendText.Get(), Localization::Get(found->removeCaption));
}

void ProfilePageController::HideNameEditor()
{
    PageParts::SetActive(usernameBox.Get(), true);
    PageParts::SetActive(editUsernameBox.Get(), false);
}

void ProfilePageController::HideSendMailBox()
{
    PageParts::SetActive(sendMailBox.Get(), false);
}

// Serves both adding a friend and accepting a request, since only the caption differs between
// those two states.
void ProfilePageController::OnAddFriendClick()
{
    Play();
    if (!_parent || !_parent->user())
        return;
    engine::WeakRef<ProfilePagesController> window(_parent);
    std::make_shared<core::actions::AddFriend>(*_parent->user())->Run([window](const core::actions::GetUserResult& result) {
        // An answer without a user leaves the page as it is. Otherwise Hold turns the result into
        // a pointer the window can keep, and SetUser redraws the active page, where the new friend
        // status picks the buttons.
        if (ProfilePagesController* shown = window.Get(); shown && result.user)
            shown->SetUser(ProfilePagesController::Hold(*result.user));
    });
}

// Cancelling, rejecting and removing all send this one request; the answer takes the same way back
// through SetUser as for adding.
void ProfilePageController::OnRemoveFriendClick()
{
    Play();
    if (!_parent || !_parent->user())
        return;
    engine::WeakRef<ProfilePagesController> window(_parent);
    std::make_shared<core::actions::RemoveFriend>(*_parent->user())->Run([window](const core::actions::GetUserResult& result) {
        if (ProfilePagesController* shown = window.Get(); shown && result.user)
            shown->SetUser(ProfilePagesController::Hold(*result.user));
    });
}

void ProfilePageController::OnEditNameClick()
{
    Play();
    // The field is filled anew at each opening, so text from a cancelled edit does not come back.
    if (engine::InputField* input = usernameInput.Get())
        input->SetText(_parent && _parent->user() ? _parent->user()->name() : "");
    PageParts::SetActive(usernameBox.Get(), false);
    PageParts::SetActive(editUsernameBox.Get(), true);
}

void ProfilePageController::OnCancelNameClick()
{
    Play();
    HideNameEditor();
}

void ProfilePageController::OnSaveNameClick()
{
    Play();
    SaveUsername();
}

void ProfilePageController::SaveUsername()
{
    const std::string name = Trimmed(usernameInput ? usernameInput->GetText() : "");
    // The limits apply to the trimmed name in UTF-16 units, not UTF-8 bytes: "ü" counts 1 although
    // it takes two bytes, and an emoji beyond the basic plane counts 2.
    const std::size_t length = engine::Utf16Length(name);
    if (length < static_cast<std::size_t>(models::User::USERNAME_MIN_LENGTH)
        || length > static_cast<std::size_t>(models::User::USERNAME_MAX_LENGTH)) {
        // Too short and too long share this message. Returning here leaves the editor open with
        // the typed text, ready to be corrected.
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("username.minLengthError"));
        return;
    }
    // An unchanged name sends no request but still closes the editor. The editor does not wait for
    // the answer, and the label keeps the old name until a later RefreshName.
    if (_parent && _parent->user() && name != _parent->user()->name())
        std::make_shared<core::actions::ModifyUser>("name", name)->Run();
    HideNameEditor();
}

void ProfilePageController::OnSendMailClick()
{
    Play();
    if (engine::InputField* input = sendMailInput.Get())
        input->SetText("");
    PageParts::SetActive(sendMailBox.Get(), true);
}

void ProfilePageController::OnCancelMailClick()
{
    Play();
    HideSendMailBox();
}

void ProfilePageController::OnSubmitMailClick()
{
    Play();
    SendMail();
}

void ProfilePageController::SendMail()
{
    const std::string text = Trimmed(sendMailInput ? sendMailInput->GetText() : "");
    if (text.empty()) {
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("message.compose.noMessage"));
        return;
    }
    if (!_parent || !_parent->user())
        return;
    engine::WeakRef<ProfilePageController> self(this);
    // The box closes in the callback and not at the click, so the text stays visible while the
    // request runs. The weak reference covers a page destroyed in the meantime.
    std::make_shared<core::actions::SendMessage>(_parent->user()->userID(), text, "user")->Run([self](const core::actions::DefaultResult&) {
        if (ProfilePageController* page = self.Get())
            page->HideSendMailBox();
    });
}

void ProfilePageController::OnVisitTownClick()
{
    Play();
    ShowTown();
}

void ProfilePageController::ShowTown()
{
    if (!_parent || !_parent->user())
        return;
    auto* townView = engine::Object::FindObjectOfType<town::TownController>();
    if (!townView) {
        core::Debug::LogWarning("profile: a town cannot be visited without the town view");
        return;
    }
    scene::transitions::Transitions::InstantTo(std::make_shared<town::TownController::VisitState>(*townView, _parent->user()), [] {
        // The controller is looked up again instead of capturing townView, so the callback holds
        // no pointer that the transition could have made stale. The owner's profile is then opened
        // over the visited town.
        auto* visited = engine::Object::FindObjectOfType<town::TownController>();
        if (visited)
            if (auto owner = visited->GetOwner())
                UserHelpers::DisplayProfile(*owner);
    });
}

void ProfilePageController::OnAchievementsClick()
{
    Play();
    // For another player the click only makes its sound. Passing null lets the window keep the
    // player it already shows; the medals and avatar handlers work the same way.
    if (ShowsOwnUser())
        _parent->ShowAchievements(nullptr);
}

void ProfilePageController::OnMedalsClick()
{
    Play();
    if (ShowsOwnUser())
        _parent->ShowMedals(nullptr);
}

void ProfilePageController::OnAvatarClick()
{
    Play();
    if (ShowsOwnUser())
        _parent->ShowAvatar(nullptr);
}

void ProfilePageController::OnRanksClick()
{
    Play();
    scene::ui::FullscreenWindow::Hide();
    scene::ui::Window::Show("ranks");
}

void ProfilePageController::SwitchToGroup()
{
    if (!_parent || !_parent->user())
        return;
    // The own group comes from the group model, not from the shown player. If the player has no
    // group or the model is not loaded, the window stays open.
    if (ShowsOwnUser()) {
        auto me = models::Models::user();
        auto group = models::Models::group();
        if (!me || !me->hasGroup() || !group)
            return;
        scene::ui::FullscreenWindow::Hide();
        models::profiles::GroupHelpers::DisplayProfile(*group);
        return;
    }
    // The group is fetched before Hide, because hiding the window makes it forget its player and
    // _parent->user() would then be empty.
    if (auto group = _parent->user()->group()) {
        scene::ui::FullscreenWindow::Hide();
        models::profiles::GroupHelpers::DisplayProfile(*group);
    }
}

} // namespace vorlApp::progression
