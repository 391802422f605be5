/*
 * Shows one opened thread and sends replies to it. Init keeps the thread and the role the reader
 * answers in, refills the pooled post rows and resets the reply field. OnReplyValueChanged ties
 * the send button to the field's content, and OnReplyButtonClick sends the text, then passes the
 * answer's posts back through Init. A reply therefore redraws the whole list instead of appending
 * a row.
 */
#include "social/mail/ViewThreadPage.h"

#include <exception>

#include "core/actions/SendReply.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/ProfileSelector.h"
#include "models/profiles/UserHelpers.h"
#include "social/mail/ThreadPost.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"

namespace vorlApp::social {
namespace {

using models::profiles::ProfileSelector;

// Whether a post is the reader's own: a player reads as himself, a member as his group.
bool IsOwn(const models::profiles::IProfile& writer, const std::string& replyAs)
{
    // The role decides which kind of writer can match at all. In a group's list a post under the
    // player's own user profile counts as someone else's, and in the player's list so does a post
    // by his group.
    ProfileSelector<bool> selector;
    selector.Admin([](const models::profiles::IAdminProfile&) { return false; })
        .Npc([](const models::profiles::INpcProfile&) { return false; });
    if (replyAs == "user") {
        selector.User([](const models::profiles::IUserProfile& user) { return models::profiles::UserHelpers::IsMyUser(user); })
            .Group([](const models::profiles::IGroupProfile&) { return false; });
    } else {
        selector.User([](const models::profiles::IUserProfile&) { return false; })
            .Group([](const models::profiles::IGroupProfile& group) { return models::profiles::GroupHelpers::IsMyGroup(group); });
    }
    return selector.Select(writer);
}

} // namespace

void ViewThreadPage::Init(std::shared_ptr<models::messaging::Thread> thread, const std::vector<models::messaging::Post>& posts,
                          std::string replyAs)
{
    // Created on the first Init rather than in construction, because postTemplate is wired from
    // outside beforehand.
    if (!_postPool)
        _postPool.emplace(core::GOPool<ThreadPost>::Create(postTemplate));
    _thread = std::move(thread);
    _replyAs = std::move(replyAs);
    if (scene::ui::Logo* icon = userIcon.Get())
        icon->SetData(models::User::instance(), true);
    // The cast gives null for a missing writer too, so such a thread keeps its reply field.
    const bool adminMail = _thread && dynamic_cast<const models::profiles::IAdminProfile*>(_thread->writer.get());
    if (engine::GameObject* field = replyField.Get())
        field->SetActive(!adminMail);

    if (engine::GameObject* list = postList.Get()) {
        _postPool->Mark();
        for (const models::messaging::Post& post : posts) {
            ThreadPost& row = _postPool->AddTo(*list);
            try {
                // The null check comes before the dereference; a post without a writer still goes
                // to ThreadPost::Init, which throws and so takes the same path as other posts that
                // cannot be shown.
                row.Init(post, post.writer && IsOwn(*post.writer, _replyAs));
            } catch (const std::exception& e) {
                engine::Log::Error("mail: post " + std::to_string(post.messageID) + " is left out: " + e.what());
                // The row may be half filled when the exception comes, so it is hidden, and the
                // loop goes on with the next post. Posts() skips it because it lists active rows.
                row.GetGameObject().SetActive(false);
            }
        }
        _postPool->Trim();
    }
    if (engine::InputField* input = replyInput.Get())
        input->SetText("");
    // Called directly, so the button goes off with the cleared field without relying on a change
    // event from SetText.
    OnReplyValueChanged();
    engine::Log::Info("mail: thread " + std::to_string(_thread ? _thread->threadID : 0) + " shows " + std::to_string(posts.size()) + " posts");
}

std::vector<ThreadPost*> ViewThreadPage::Posts() const
{
    std::vector<ThreadPost*> rows;
    if (engine::GameObject* list = postList.Get())
        for (engine::GameObject& child : list->Children())
            if (child.ActiveSelf())
                if (auto* post = child.GetComponent<ThreadPost>())
                    rows.push_back(post);
    return rows;
}

void ViewThreadPage::OnReplyValueChanged()
{
    const engine::InputField* input = replyInput.Get();
    // A missing field counts as empty, which keeps the button off and its cover shown.
    const bool empty = !input || input->GetText().empty();
    if (engine::Button* button = replyButton.Get())
        button->SetInteractable(!empty);
    if (engine::GameObject* cover = replyButtonDisable.Get())
        cover->SetActive(empty);
}

void ViewThreadPage::OnReplyButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    const engine::InputField* input = replyInput.Get();
    if (!input || input->GetText().empty() || !_thread)
        return;
    auto request = std::make_shared<core::actions::SendReply>(*_thread, input->GetText(), _replyAs);
    if (engine::Button* button = replyButton.Get())
        request->SetButton(*button);
    engine::WeakRef<ViewThreadPage> self = this;
    // The thread and the role are captured at the click, so the answer is drawn with the pair it
    // was sent for, whatever the members hold by then. The panel itself is held weakly and may be
    // gone. The typed text stays until the answer comes, since Init is what clears it.
    auto thread = _thread;
    const std::string replyAs = _replyAs;
    request->Run([self, thread, replyAs](const core::actions::SendReply::Result& result) {
        if (ViewThreadPage* page = self.Get())
            page->Init(thread, result.thread, replyAs);
    });
}

} // namespace vorlApp::social
