/*
 * Fills the ranking page from the current happening and a ranking request. OnEnable copies the
 * happening from the models, writes the prize coins and calls Refresh; the answer then goes
 * through SetData to the rows and the list, and SetTimer starts the countdown that Draw prints.
 * _myRange is sent with the request, so toggling it loads the ranking again. Disabling the page
 * drops the timer.
 */
#include "social/happening/HappeningRankingPage.h"

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "social/happening/HappeningTexts.h"
#include "social/ranking/ARankingEntry.h"
#include "social/ranking/RankingScroller.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

namespace {

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

std::string HappeningRankingPage::GetTitle() const
{
    return _happening ? HappeningTexts::Title(*_happening) : std::string();
}

void HappeningRankingPage::ShowRewards()
{
    const auto con = models::Models::con();
    if (!con)
        return;
    const int coins[] = {con->game.happeningCoinsFirst, con->game.happeningCoinsSecond, con->game.happeningCoinsThird};
    // Bounded by both the leader rows and the three amounts, so a layout with fewer or more rows
    // stays within the array.
    for (std::size_t i = 0; i < leaders.size() && i < std::size(coins); ++i)
        if (leaders[i].coins)
            leaders[i].coins->SetText(engine::Culture::Current().FormatNumber(coins[i], "N0"));
}

void HappeningRankingPage::OnEnable()
{
    auto all = models::Models::all();
    // A copy is kept, so the title and the countdown can still be drawn when the models hold no
    // happening later. Without one at opening, the page hides the window and requests nothing.
    _happening = all ? all->happening : std::nullopt;
    if (!_happening) {
        engine::Log::Warning("happening: there is no current happening; the ranking page closes");
        scene::ui::Window::Hide(false);
        return;
    }
    ShowRewards();
    Refresh();
}

void HappeningRankingPage::OnDisable()
{
    _timer.Reset();
}

void HappeningRankingPage::Refresh()
{
    // The old list is hidden while the request runs and the loading hint stands in for it; the
    // answer reverses both.
    if (rankingScroller)
        rankingScroller->GetGameObject().SetActive(false);
    SetShown(loadingHint.Get(), true);
    SetShown(highlighter.Get(), _myRange);
    // The answer can arrive after the page is gone, so the callback holds a weak reference and
    // checks it first.
    engine::WeakRef<HappeningRankingPage> self = this;
    std::make_shared<core::actions::GetRankingHappening>(_myRange)->Run([self](const core::actions::GetRankingResult& result) {
        if (!self)
            return;
        if (self->rankingScroller)
            self->rankingScroller->GetGameObject().SetActive(true);
        self->SetData(result);
        self->SetTimer();
        SetShown(self->loadingHint.Get(), false);
    });
}

void HappeningRankingPage::SetData(const core::actions::GetRankingResult& result)
{
    for (ARankingEntry* own : {myRank.Get(), myRankToggle.Get()}) {
        if (!own)
            continue;
        // An answer without an entry for the player hides both own rows.
        own->GetGameObject().SetActive(result.player != nullptr);
        if (result.player)
            own->Show(result.player);
    }
    SetShown(noData.Get(), result.leaders.empty());
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        ARankingEntry* row = leaders[i].row.Get();
        if (!row)
            continue;
        // With two leaders in the answer, rows 0 and 1 are filled and row 2 is hidden.
        row->GetGameObject().SetActive(i < result.leaders.size());
        if (i < result.leaders.size())
            row->Show(result.leaders[i]);
    }
    SetShown(highlighter.Get(), _myRange);
    const bool any = !result.ranking.empty();
    SetShown(_scrollArea.Get(), any);
    if (RankingScroller* scroller = rankingScroller.Get()) {
        scroller->SetData(result.ranking);
        if (any)
            scroller->ToFirst();
    }
}

// Runs after an answer and again when the countdown ends. It takes the newest happening from the
// models, or keeps the last copy if there is none. A happening that is no longer active gets its
// text drawn once and no new timer.
void HappeningRankingPage::SetTimer()
{
    _timer.Reset();
    auto all = models::Models::all();
    if (all && all->happening)
        _happening = all->happening;
    if (!_happening)
        return;
    Draw(HappeningTexts::SecondsLeft(*_happening));
    if (!_happening->IsActive())
        return;
    _timer = core::TimerController::RegisterTimer(
        _happening->dtEnd, [this](double seconds) { Draw(seconds); }, 1, [this] { SetTimer(); });
}

void HappeningRankingPage::Draw(double secondsLeft)
{
    if (!description || !_happening)
        return;
    // The null key leaves out the time line once the happening is not active.
    description->SetText(_happening->IsActive() ? HappeningTexts::Description(*_happening, "happening.activeTime", "time", secondsLeft)
                                                : HappeningTexts::Description(*_happening, nullptr, nullptr, 0));
}

void HappeningRankingPage::OnShowListClick(bool shown)
{
    scene::sound::Sound::BUTTON.Play();
    SetShown(currentRanking.Get(), shown);
}

void HappeningRankingPage::OnToggleRangeClick()
{
    scene::sound::Sound::BUTTON.Play();
    _myRange = !_myRange;
    // Switching the range on also opens the full list; switching it off leaves the list as it is.
    if (_myRange)
        SetShown(currentRanking.Get(), true);
    Refresh();
}

} // namespace vorlApp::social
