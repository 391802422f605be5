/*
 * Runs one tab of threads through its states: loading, list, or hint that there is nothing.
 * Refresh hides the panel and the list, shows the loading hint and asks for the first page; the
 * answer goes through Init, which chooses between list and hint and hands the data to the
 * scroller. Closing the panel and switching the ignored threads both go through Refresh, so they
 * begin a new load.
 */
#include "social/mail/ViewThreadsPage.h"

#include <memory>

#include "base/Debug.h"
#include "core/actions/GetThreads.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/User.h"
#include "social/mail/ThreadScroller.h"
#include "social/mail/ViewThreadPage.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {
namespace {

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace

std::string ViewThreadsPage::GetTitle() const
{
    return models::Localization::Get("messages.threads." + type + ".title");
}

bool ViewThreadsPage::IsEnabled() const
{
    if (type != "group")
        return true;
    // Both models may be absent, so each is checked before its rights are asked.
    const auto user = models::User::instance();
    const auto group = models::Group::instance();
    return user && user->hasGroup() && group && group->HasUserRight(models::Group::Rights::WRITE_MAIL);
}

void ViewThreadsPage::OnEnable()
{
    _uiReady = scene::ui::UiController::InitializedEvent.Add([this] { Refresh(); });
}

void ViewThreadsPage::OnDisable()
{
    // The callback holds a bare this, so the subscription must not outlive the time the page is
    // enabled.
    _uiReady.Reset();
}

void ViewThreadsPage::Refresh()
{
    if (ViewThreadPage* display = threadDisplay.Get())
        display->GetGameObject().SetActive(false);
    SetShown(threadList, false);
    SetShown(noDataHint, false);
    SetShown(loadingHint, true);
    if (engine::Text* caption = toggleIgnoredCaption.Get())
        caption->SetText(models::Localization::Get(showIgnored ? "toggleIgnoredActive" : "toggleIgnoredInactive"));
    ThreadScroller* scroller = threadScroller.Get();
    if (!scroller)
        return;
    // Taken before the request so that the answer can be matched. After two quick toggles loads 1
    // and 2 are out; the answer of 1 is dropped, and the loading hint stays until that of 2.
    const int load = scroller->Reload();
    engine::WeakRef<ViewThreadsPage> self = this;
    std::make_shared<core::actions::GetThreads>(type, showIgnored, 0)->Run([self, load](const core::actions::GetThreads::Result& result) {
        ViewThreadsPage* page = self.Get();
        ThreadScroller* list = page ? page->threadScroller.Get() : nullptr;
        if (!list)
            return;
        if (!list->IsCurrentLoad(load)) {
            core::Debug::Log("mail: the answer of an earlier load of the list is dropped");
            return;
        }
        const bool any = !result.threads.empty();
        page->Init(result.threads);
        // Comes after Init, as the restart has to run over the new data. An empty list is hidden
        // and needs none.
        if (any)
            list->ToFirst();
        SetShown(page->loadingHint, false);
        engine::Log::Info("mail: the " + page->type + " list shows " + std::to_string(list->Data().size()) + " threads");
    });
}

void ViewThreadsPage::Init(std::vector<models::messaging::Thread> threads)
{
    SetShown(threadList, !threads.empty());
    SetShown(noDataHint, threads.empty());
    // The filter and the type go along, so that the scroller asks for later pages with the same
    // settings as the first.
    if (ThreadScroller* scroller = threadScroller.Get())
        scroller->SetData(std::move(threads), showIgnored, type);
}

void ViewThreadsPage::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    Refresh();
}

void ViewThreadsPage::OnToggleIgnoredClick()
{
    showIgnored = !showIgnored;
    Refresh();
}

} // namespace vorlApp::social
