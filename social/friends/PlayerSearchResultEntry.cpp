/*
 * Shows one player found by the search and carries out what the row offers: send a mail, ask for
 * friendship or end it. Init binds the row to an index of the scroller's data and draws it; the
 * click handlers then work on the profile that Init kept. Answers to friend requests go to the
 * scroller rather than to the row, because the row may show another player by then.
 */
#include "social/friends/PlayerSearchResultEntry.h"

#include <exception>
#include <memory>

#include "core/actions/FriendRequests.h"
#include "core/actions/SendMessage.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/UserHelpers.h"
#include "social/friends/PlayerSearchScroller.h"
#include "social/parts/SocialParts.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

void PlayerSearchResultEntry::Init(PlayerSearchScroller& scroller, int index)
{
    _scroller = &scroller;
    _index = index;
    const auto& data = scroller.Data();
    // An index outside the data, or an empty entry, ends the call before the profile and the
    // widgets are touched.
    if (index < 0 || index >= static_cast<int>(data.size()) || !data[static_cast<std::size_t>(index)])
        return;
    _profile = data[static_cast<std::size_t>(index)];
    if (scene::ui::Logo* picture = logo.Get())
        picture->SetData(_profile, true);
    if (engine::Text* name = userName.Get())
        name->SetText(StringExtensions::Literal(_profile->name()));
    if (engine::Image* icon = rankIcon.Get()) {
        // A rank without a picture gets the empty one, and the rest of the row is still filled in.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(*_profile));
        } catch (const std::exception& e) {
            engine::Log::Error("friends: no picture for the rank of " + std::to_string(_profile->userID()) + ": " + e.what());
            icon->SetSprite(engine::SpriteLibrary::Get("empty"));
        }
    }
    const auto group = _profile->group();
    // A group with tag ABC and name Wolves reads "[ABC] Wolves". Without a group this text and the
    // rank are emptied, so nothing of the row's previous player remains in them.
    if (engine::Text* info = groupInfo.Get())
        info->SetText(group ? StringExtensions::Literal("[" + group->tag() + "] " + group->name()) : std::string());
    if (engine::Text* rank = groupRank.Get())
        rank->SetText(group ? models::Localization::Get("group.rank." + std::to_string(_profile->groupRank())) : std::string());
    SetFriendAction(_profile->friendStatus());
}

// Turns the friendship status into buttons: "none" offers add, "pending" both add and remove,
// "confirmed" and "active" only remove, and "disabled" just the lock mark. An unknown status
// returns early and leaves all three as they are.
void PlayerSearchResultEntry::SetFriendAction(const std::string& status)
{
    bool add = false;
    bool remove = false;
    bool disabled = false;
    if (status == "none")
        add = true;
    else if (status == "pending")
        add = remove = true;
    else if (status == "confirmed" || status == "active")
        remove = true;
    else if (status == "disabled")
        disabled = true;
    else
        return;
    if (engine::Button* button = addFriend.Get())
        button->GetGameObject().SetActive(add);
    if (engine::Button* button = removeFriend.Get())
        button->GetGameObject().SetActive(remove);
    if (engine::GameObject* mark = friendDisabled.Get())
        mark->SetActive(disabled);
}

void PlayerSearchResultEntry::OnSendMessageClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (engine::GameObject* area = sendMessageContainer.Get())
        area->SetActive(true);
}

void PlayerSearchResultEntry::OnSubmitMessageClick()
{
    scene::sound::Sound::BUTTON.Play();
    const engine::InputField* input = message.Get();
    const std::string text = SocialParts::Trim(input ? input->GetText() : std::string());
    // Text of blanks alone is empty once trimmed, so it closes the form without sending.
    if (text.empty() || !_profile) {
        CancelMessage();
        return;
    }
    // The form stays open with its text until the answer comes; the weak reference allows for the
    // row being gone by then.
    engine::WeakRef<PlayerSearchResultEntry> self = this;
    std::make_shared<core::actions::SendMessage>(_profile->userID(), text, "user")->Run([self](const core::actions::DefaultResult&) {
        if (PlayerSearchResultEntry* entry = self.Get())
            entry->CancelMessage();
    });
}

void PlayerSearchResultEntry::CancelMessage()
{
    scene::sound::Sound::BUTTON.Play();
    if (engine::GameObject* area = sendMessageContainer.Get())
        area->SetActive(false);
    if (engine::InputField* input = message.Get())
        input->SetText("");
}

void PlayerSearchResultEntry::OnCancelMessageClick()
{
    scene::sound::Sound::BUTTON.Play();
    CancelMessage();
}

void PlayerSearchResultEntry::OnAddFriendClick()
{
    SendFriendRequest(true);
}

void PlayerSearchResultEntry::OnRemoveFriendClick()
{
    SendFriendRequest(false);
}

void PlayerSearchResultEntry::SendFriendRequest(bool add)
{
    scene::sound::Sound::BUTTON.Play();
    PlayerSearchScroller* scroller = _scroller.Get();
    if (!_profile || !scroller)
        return;
    std::shared_ptr<core::actions::AbstractUpdate<core::actions::GetUserResult>> request;
    if (add)
        request = std::make_shared<core::actions::AddFriend>(*_profile);
    else
        request = std::make_shared<core::actions::RemoveFriend>(*_profile);
    // The request is given the button that was tapped, add or remove, if it still exists.
    if (engine::Button* button = add ? addFriend.Get() : removeFriend.Get())
        request->SetButton(*button);
    // The answer carries the search number the request was sent under, so that Replace can tell
    // this search's list from a later one.
    engine::WeakRef<PlayerSearchScroller> list = scroller;
    const int search = scroller->Search();
    // The profile as it was sent; the row may show another player by the time the answer comes.
    const models::profiles::IUserProfileable* sentFor = _profile.get();
    // Holds the profile until the answer is handled; otherwise its memory could be reused and
    // sentFor could match a different player.
    auto keep = _profile;
    request->Run([list, search, sentFor, keep](const core::actions::GetUserResult& result) {
        if (PlayerSearchScroller* results = list.Get())
            results->Replace(search, sentFor, result.user);
    });
}

} // namespace vorlApp::social
