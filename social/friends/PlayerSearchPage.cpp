/*
 * Runs the player search tab: a tap on the search button clears the old results, shows the loading
 * hint and sends the typed term; the answer then fills the scroller and settles which hint stays.
 * Each search remembers the scroller's search number, so only an answer whose number still matches
 * is shown.
 */
#include "social/friends/PlayerSearchPage.h"

#include <memory>

#include "core/actions/SearchUsers.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "models/Localization.h"
#include "social/friends/PlayerSearchScroller.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {
namespace {

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace

std::string PlayerSearchPage::GetTitle() const
{
    return models::Localization::Get("playerSearch");
}

void PlayerSearchPage::OnEnable()
{
    if (engine::InputField* input = searchTerm.Get())
        input->SetText("");
    ClearResults();
    SetShown(loadingHint, false);
    // The no-data text also stands for a page where nothing has been searched yet.
    SetShown(noData, true);
}

void PlayerSearchPage::ClearResults()
{
    if (PlayerSearchScroller* scroller = playerSearchScroller.Get())
        scroller->SetData({});
}

void PlayerSearchPage::OnStartSearchClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Comes before the search number is read below, so that the number belongs to the emptied
    // list.
    ClearResults();
    SetShown(noData, false);
    SetShown(loadingHint, true);
    const engine::InputField* input = searchTerm.Get();
    PlayerSearchScroller* scroller = playerSearchScroller.Get();
    // Answers of a search started before this one find a later search number and are dropped.
    const int search = scroller ? scroller->Search() : 0;
    engine::WeakRef<PlayerSearchPage> self = this;
    std::make_shared<core::actions::SearchUsers>(input ? input->GetText() : std::string())
        ->Run([self, search](const core::actions::SearchUsers::Result& result) {
            // The page may be gone when the answer comes, so both it and its scroller are looked
            // up afresh.
            PlayerSearchPage* page = self.Get();
            PlayerSearchScroller* list = page ? page->playerSearchScroller.Get() : nullptr;
            if (!list || list->Search() != search)
                return;
            list->SetData(result.users);
            list->ToFirst();
            SetShown(page->loadingHint, false);
            SetShown(page->noData, result.users.empty());
            engine::Log::Info("friends: the search found " + std::to_string(result.users.size()) + " players");
        });
}

} // namespace vorlApp::social
