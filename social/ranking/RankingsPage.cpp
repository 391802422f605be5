/*
 * Shows one leader board, asking the server for it when the page is enabled or its range is
 * toggled. Refresh hides the list and shows the loading hint; the answer then goes to SetData,
 * which fills the player's own row and the list, or shows the hint for an empty one. Init only
 * stores the kind and range, so it affects the next request and not what is on screen.
 */
#include "social/ranking/RankingsPage.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/Localization.h"
#include "social/ranking/ARankingEntry.h"
#include "social/ranking/RankingScroller.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

namespace {

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void RankingsPage::Init(const std::string& rankingType, bool myRange)
{
    // FromString comes first: when it throws for an unknown name, the page keeps its old kind and
    // range.
    _type = &core::actions::RankingType::FromString(rankingType);
    _rankingType = rankingType;
    _myRange = myRange;
}

std::string RankingsPage::GetTitle() const
{
    return models::Localization::Get("ranking." + _rankingType);
}

void RankingsPage::OnEnable()
{
    Refresh();
}

void RankingsPage::Refresh()
{
    if (rankingScroller)
        rankingScroller->GetGameObject().SetActive(false);
    SetShown(loadingHint.Get(), true);
    SetShown(highlighter.Get(), _myRange);
    engine::Log::Info("ranking: asks for the " + _rankingType + " ranking" + (_myRange ? " around the player" : " from the top"));
    // A failed answer leaves the loading hint.
    engine::WeakRef<RankingsPage> self = this;
    // The page may be destroyed before the answer comes, so the callback holds a weak reference
    // and drops the answer in that case.
    std::make_shared<core::actions::GetRanking>(*_type, _myRange)->Run([self](const core::actions::GetRankingResult& result) {
        if (!self)
            return;
        // The list binds its rows only while it is shown.
        if (self->rankingScroller)
            self->rankingScroller->GetGameObject().SetActive(true);
        self->SetData(result);
        SetShown(self->loadingHint.Get(), false);
    });
}

void RankingsPage::SetData(const core::actions::GetRankingResult& result)
{
    if (ARankingEntry* own = _myRank.Get()) {
        // An answer without the player's row hides it.
        own->GetGameObject().SetActive(result.player != nullptr);
        if (result.player)
            own->Show(result.player);
    }
    // An empty answer still replaces the old data, but the scroll area is then hidden instead of
    // being restarted.
    const bool any = !result.ranking.empty();
    if (RankingScroller* scroller = rankingScroller.Get()) {
        scroller->SetData(result.ranking);
        if (any)
            scroller->ToFirst();
    }
    SetShown(scrollArea.Get(), any);
    SetShown(noDataHint.Get(), !any);
}

void RankingsPage::OnToggleRangeClick()
{
    scene::sound::Sound::BUTTON.Play();
    _myRange = !_myRange;
    Refresh();
}

} // namespace vorlApp::social
