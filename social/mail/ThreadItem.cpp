/*
 * Shows a messaging thread in a list row and carries out the row's actions. Init binds the thread
 * and fills the widgets through the Set... methods; the click handlers then send requests for that
 * thread under the stored readAs. Answers arrive later, when the row may be gone or bound to
 * another thread, so the callbacks capture what they need instead of reading it from the row. The
 * thread object is shared, and a changed status is written to it so that the next Init shows it.
 */
#include "social/mail/ThreadItem.h"

#include <memory>

#include "base/ServerClock.h"
#include "core/actions/GetThread.h"
#include "core/actions/IgnoreThread.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/INpcProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/ProfileSelector.h"
#include "social/mail/ViewThreadPage.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {
namespace {

using models::profiles::ProfileSelector;
using scene::ui::StringExtensions;

// A null profile casts to null, so a thread without a writer counts as not being from an admin.
bool IsAdmin(const models::profiles::IProfile* profile)
{
    return dynamic_cast<const models::profiles::IAdminProfile*>(profile) != nullptr;
}

} // namespace

const engine::Color ThreadItem::unreadColor{90 / 255.0f, 177 / 255.0f, 122 / 255.0f, 1};
const engine::Color ThreadItem::readColor{171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1};

std::string ThreadItem::DisplayName(const models::profiles::IProfile& profile)
{
    // Not a static: a selector is not reentrant, and its values are cheap to make.
    ProfileSelector<std::string> selector;
    selector.Admin([](const models::profiles::IAdminProfile&) { return models::Localization::Get("admin"); })
        .Group([](const models::profiles::IGroupProfile& group) {
            return StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(group));
        })
        .User([](const models::profiles::IUserProfile& user) { return StringExtensions::Literal(user.name()); })
        // Computer opponents write no mail; a thread the server says they did still shows its row.
        .Npc([](const models::profiles::INpcProfile& npc) { return StringExtensions::Literal(npc.name()); });
    return selector.Select(profile);
}

std::string ThreadItem::GetMessageDateTime(engine::DateTime dt)
{
    const engine::Culture& culture = engine::Culture::Current();
    using Style = engine::Culture::DateStyle;
    // Days are compared as formatted local dates, so the change of day falls at local midnight,
    // and "today" comes from the server's clock. If it is now 09:00, a post from 00:05 shows its
    // time, while one from 23:55 the evening before shows its date.
    const std::string day = culture.FormatDate(dt, Style::ShortDate, engine::TimeZoneChoice::Local);
    const std::string today = culture.FormatDate(core::ServerClock::Now(), Style::ShortDate, engine::TimeZoneChoice::Local);
    return day == today ? culture.FormatDate(dt, Style::ShortTime, engine::TimeZoneChoice::Local) : day;
}

void ThreadItem::Init(std::shared_ptr<models::messaging::Thread> thread, std::string readAs)
{
    _thread = std::move(thread);
    _readAs = std::move(readAs);
    // With a null thread the widgets keep their former content, but the handlers that send
    // requests find _thread empty and stop.
    if (!_thread)
        return;
    if (scene::ui::Logo* icon = writerIcon.Get())
        icon->SetData(_thread->writer, true);
    SetStatus(_thread->status);
    SetParticipants(_thread->participants);
    if (engine::Text* stub = messageStub.Get())
        stub->SetText(StringExtensions::Literal(_thread->message));
    if (engine::Text* date = messageDate.Get())
        date->SetText(GetMessageDateTime(_thread->dt));
    SetIgnoreStates(*_thread);
}

// Only "unread" gets its own colour; "read", "ignored" and any other status share readColor.
void ThreadItem::SetStatus(const std::string& status)
{
    if (engine::Text* name = writerName.Get())
        name->SetColor(status == "unread" ? unreadColor : readColor);
}

// With participants A, B and C the name shows "A", the count " and 2 others", and the full list a
// bold A followed by ", B, C". With none, the thread's writer stands in, in italics, which is why
// Init sets _thread before calling this.
void ThreadItem::SetParticipants(const std::vector<std::shared_ptr<const models::profiles::IProfile>>& participants)
{
    engine::Text* name = writerName.Get();
    engine::Text* count = participantCount.Get();
    if (participants.empty()) {
        if (name)
            name->SetText(_thread && _thread->writer ? StringExtensions::Italic(DisplayName(*_thread->writer)) : std::string());
        if (count)
            count->SetText("");
        return;
    }
    std::vector<std::string> names;
    // A null participant adds an empty name instead of being skipped, so the count still matches
    // the number of participants.
    for (const auto& participant : participants)
        names.push_back(participant ? DisplayName(*participant) : std::string());
    if (name)
        name->SetText(names.front());
    if (names.size() == 1) {
        if (count)
            count->SetText("");
        return;
    }
    if (count)
        count->SetText(" and " + engine::Culture::Current().FormatNumber(names.size() - 1, "N0") + " others");
    std::string list = StringExtensions::Bold(names.front());
    for (std::size_t i = 1; i < names.size(); ++i)
        list += ", " + names[i];
    if (engine::Text* all = participantList.Get())
        all->SetText(list);
}

// Each branch sets both buttons and the opacity, so nothing remains from a thread the row showed
// before. An admin's thread offers neither button and stays fully opaque, whatever its status.
void ThreadItem::SetIgnoreStates(const models::messaging::Thread& thread)
{
    engine::CanvasGroup* indicator = ignoredIndicator.Get();
    if (IsAdmin(thread.writer.get())) {
        if (engine::Button* button = ignoreThread.Get())
            button->GetGameObject().SetActive(false);
        if (engine::Button* button = unignoreThread.Get())
            button->GetGameObject().SetActive(false);
        if (indicator)
            indicator->SetAlpha(1);
        return;
    }
    // For "ignored" the ignore button is hidden, the other one is shown and the content fades to
    // 0.35; for other statuses it is the reverse, at full opacity.
    const bool ignored = thread.status == "ignored";
    if (engine::Button* button = ignoreThread.Get())
        button->GetGameObject().SetActive(!ignored);
    if (engine::Button* button = unignoreThread.Get())
        button->GetGameObject().SetActive(ignored);
    if (indicator)
        indicator->SetAlpha(ignored ? IGNORED_ALPHA : 1);
}

void ThreadItem::SetIgnored(bool ignore, engine::Button* button)
{
    scene::sound::Sound::BUTTON.Play();
    if (!_thread)
        return;
    auto request = std::make_shared<core::actions::IgnoreThread>(_thread->threadID, _readAs, ignore);
    if (button)
        request->SetButton(*button);
    engine::WeakRef<ThreadItem> self = this;
    // The row may show another thread by the time the answer comes: the status goes to the thread
    // it was sent for, and this row redraws only while it still shows that one.
    std::weak_ptr<models::messaging::Thread> sentFor = _thread;
    request->Run([self, sentFor, ignore](const core::actions::DefaultResult&) {
        // If nothing holds the thread any more, there is no status left to update and the answer
        // is dropped.
        const auto thread = sentFor.lock();
        if (!thread)
            return;
        // Written even when the row is gone or shows another thread. Taking a thread back gives
        // "read", whatever its status was before it was ignored.
        thread->status = ignore ? "ignored" : "read";
        if (ThreadItem* row = self.Get(); row && row->_thread == thread)
            row->SetIgnoreStates(*thread);
    });
}

void ThreadItem::OnIgnoreClick()
{
    SetIgnored(true, ignoreThread.Get());
}

void ThreadItem::OnUnignoreClick()
{
    SetIgnored(false, unignoreThread.Get());
}

void ThreadItem::OnThreadItemClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowThread();
}

void ThreadItem::ShowThread()
{
    if (!_thread)
        return;
    auto request = std::make_shared<core::actions::GetThread>(_thread->threadID, _readAs);
    if (engine::Button* button = showThread.Get())
        request->SetButton(*button);
    // The panel is held weakly, since it may be destroyed before the answer comes. The thread is
    // held strongly and readAs is copied, so the panel opens the thread that was tapped even if
    // the row has since been bound to another.
    engine::WeakRef<ViewThreadPage> display = threadDisplay;
    auto thread = _thread;
    const std::string readAs = _readAs;
    request->Run([display, thread, readAs](const core::actions::GetThread::Result& result) {
        ViewThreadPage* page = display.Get();
        if (!page)
            return;
        // Filled before it is activated, so the panel does not appear with the previous thread's
        // content.
        page->Init(thread, result.thread, readAs);
        page->GetGameObject().SetActive(true);
    });
}

void ThreadItem::OnShowParticipantsClick()
{
    scene::sound::Sound::BUTTON.Play();
    // The list's parent is the panel that covers the row, so switching the parent brings up the
    // background and the close button together with the text. The list must stay a direct child of
    // that panel.
    if (engine::Text* list = participantList.Get())
        if (engine::GameObject* parent = list->GetGameObject().Parent())
            parent->SetActive(true);
}

void ThreadItem::OnHideParticipantsClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (engine::Text* list = participantList.Get())
        if (engine::GameObject* parent = list->GetGameObject().Parent())
            parent->SetActive(false);
}

} // namespace vorlApp::social
