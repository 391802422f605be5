/*
 * Runs a monthly board: leader cards, the full list, the player's own rows and a countdown to the
 * end of the month. Init has to come first, as it sets the type that the rewards and requests
 * read. Enabling the page, picking a month or changing the range leads to Refresh, which sends a
 * request. The answer goes through SetData to the own rows, the leaders and the list, and then
 * starts the timer, which disabling the page clears.
 */
#include "social/ranking/HofPage.h"

#include <chrono>

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/platform/TimeZone.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "social/ranking/ARankingEntry.h"
#include "social/ranking/HofLeader.h"
#include "social/ranking/RankingScroller.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

namespace {

constexpr const char* TIME_COLOR = "#00AA3DFF";

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

std::string Highlight(const std::string& text)
{
    return StringExtensions::Color(StringExtensions::Bold(text), TIME_COLOR);
}

} // namespace

engine::DateTime HofPage::NextMonthStart(engine::DateTime now)
{
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now)};
    // Leaving out the day means no date such as 31 February can arise, and the addition rolls the
    // year over: 15 December 2024 gives 1 January 2025, 00:00 UTC.
    const std::chrono::year_month next = std::chrono::year_month{day.year(), day.month()} + std::chrono::months{1};
    return engine::DateTime(std::chrono::sys_days{next / 1});
}

void HofPage::Init(const std::string& rankingType, bool myRange)
{
    // Keeps the address of what FromString returns, so that object has to outlive the page.
    _type = &core::actions::HofRankingType::FromString(rankingType);
    _rankingType = rankingType;
    _myRange = myRange;
    ShowRewards();
    if (ddlMonth) {
        // The list box stores the callback, so it holds a weak reference and does nothing once the
        // page is gone.
        engine::WeakRef<HofPage> self = this;
        ddlMonth->onValueChanged = [self](scene::ui::ListBox&) {
            if (self)
                self->OnMonthSelected();
        };
    }
}

void HofPage::ShowRewards()
{
    const auto con = models::Models::con();
    if (!con)
        return;
    const auto& game = con->game;
    const bool users = *_type == core::actions::HofRankingType::HOF;
    // One entry for each of the first three places. The loop below indexes it by card, so there
    // must be no more than three cards.
    const int coins[] = {users ? game.hofUsersCoinsFirst : game.hofGroupsCoinsFirst, users ? game.hofUsersCoinsSecond : game.hofGroupsCoinsSecond,
                         users ? game.hofUsersCoinsThird : game.hofGroupsCoinsThird};
    for (std::size_t i = 0; i < leaders.size(); ++i)
        if (HofLeader* leader = leaders[i].Get())
            leader->SetReward(coins[i]);
}

std::string HofPage::GetTitle() const
{
    return models::Localization::Get("ranking." + _rankingType);
}

void HofPage::OnEnable()
{
    // The rules may have arrived after the window was built.
    ShowRewards();
    Refresh();
}

void HofPage::OnDisable()
{
    ClearTimer();
}

void HofPage::Refresh()
{
    if (rankingScroller)
        rankingScroller->GetGameObject().SetActive(false);
    SetShown(loadingHint.Get(), true);
    SetShown(highlighter.Get(), _myRange);
    // A missing list and an empty selection both give -1, which is requested as month 0; the
    // answer then says which month to select.
    const int selected = ddlMonth ? ddlMonth->GetSelectedIndex() : -1;
    const int month = selected < 0 ? 0 : selected;
    engine::Log::Info("ranking: asks for the " + _rankingType + " of month " + std::to_string(month) + (_myRange ? " around the player" : " from the top"));
    // A failed answer leaves the loading hint and starts no countdown.
    engine::WeakRef<HofPage> self = this;
    std::make_shared<core::actions::GetRankingHof>(*_type, _myRange, month)->Run([self](const core::actions::GetRankingResult& result) {
        if (!self)
            return;
        if (self->rankingScroller)
            self->rankingScroller->GetGameObject().SetActive(true);
        self->SetData(result);
        engine::Log::Info("ranking: the " + self->_rankingType + " shows month " + std::to_string(result.yearMonthIndex) + " of " +
                          std::to_string(result.yearMonth.size()));
        self->SetTimer();
        SetShown(self->loadingHint.Get(), false);
    });
}

void HofPage::OnMonthSelected()
{
    // Without this check, filling the list from an answer could send a new request, whose answer
    // would fill the list again.
    if (!_fillingMonths)
        Refresh();
}

void HofPage::SetData(const core::actions::GetRankingResult& result)
{
    if (scene::ui::ListBox* months = ddlMonth.Get()) {
        // The answer's own choice: no second request for it.
        _fillingMonths = true;
        months->SetOptions(result.yearMonth);
        const int count = static_cast<int>(result.yearMonth.size());
        // With 3 months the valid indices are 0 to 2; an answer with 3 or -1 leaves nothing
        // selected.
        months->SetSelectedIndex(result.yearMonthIndex >= 0 && result.yearMonthIndex < count ? result.yearMonthIndex : -1);
        _fillingMonths = false;
        // One month or none leaves nothing to choose, so the list is locked and dimmed.
        months->SetEnabled(count > 1);
        if (auto* group = months->GetGameObject().GetComponent<engine::CanvasGroup>())
            group->SetAlpha(count > 1 ? 1.0f : 0.5f);
    }
    for (ARankingEntry* own : {myRank.Get(), myRankToggle.Get()}) {
        if (!own)
            continue;
        // An answer without the player's row hides it.
        own->GetGameObject().SetActive(result.player != nullptr);
        if (result.player)
            own->Show(result.player);
    }
    SetLeaders(result);
    SetShown(highlighter.Get(), _myRange);
    SetRankingData(result);
}

void HofPage::SetLeaders(const core::actions::GetRankingResult& result)
{
    SetShown(noData.Get(), result.leaders.empty());
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        HofLeader* leader = leaders[i].Get();
        if (!leader)
            continue;
        // Two leaders fill the first two cards and hide the third.
        const bool shown = i < result.leaders.size();
        leader->GetGameObject().SetActive(shown);
        if (shown)
            leader->Show(result.leaders[i]);
    }
}

void HofPage::SetRankingData(const core::actions::GetRankingResult& result)
{
    const bool any = !result.ranking.empty();
    if (RankingScroller* scroller = rankingScroller.Get()) {
        // An empty ranking is passed on as well, so the scroller is not left with the previous
        // answer's entries; the jump to the first entry needs at least one.
        scroller->SetData(result.ranking);
        if (any)
            scroller->ToFirst();
    }
    SetShown(scrollArea.Get(), any);
    SetShown(noDataHint.Get(), !any);
}

void HofPage::SetTimer()
{
    // Runs for each answer and again when a countdown ends, so the previous timer goes first and
    // two never write the text in turn.
    ClearTimer();
    const engine::DateTime now = App::ServerNow();
    const engine::DateTime end = NextMonthStart(now);
    // The month is named in UTC, like the boundary from NextMonthStart, so name and countdown
    // change together. The upper case comes before Highlight, because it would otherwise alter the
    // markup too.
    const std::string month =
        Highlight(engine::Culture::Current().ToUpper(engine::Culture::Current().FormatDate(now, "MMMM", engine::TimeZoneChoice::Utc)));
    // Writes the text at once instead of waiting for the timer: at 12:00 UTC on 30 April, 43200
    // seconds remain.
    SetRemaining(std::chrono::duration<double>(end - now).count(), month);
    // These callbacks hold a plain this, so the timer has to be cleared before the page is
    // destroyed. The last one calls SetTimer again, which then counts towards the following
    // month's end.
    _timer = core::TimerController::RegisterTimer(
        end, [this, month](double seconds) { SetRemaining(seconds, month); }, 1, [this] { SetTimer(); });
}

void HofPage::SetRemaining(double remainingSeconds, const std::string& serverMonthFormatted)
{
    if (remaining)
        remaining->SetText(models::Localization::Get(
            "hof.remaining", {"month", serverMonthFormatted, "remaining", Highlight(core::Utilities::FormatTime(remainingSeconds))}));
}

void HofPage::OnShowCurrentClick()
{
    scene::sound::Sound::BUTTON.Play();
    SetShown(currentRanking.Get(), true);
    engine::Log::Info("ranking: the full " + _rankingType + " board shows");
}

void HofPage::OnHideCurrentClick()
{
    scene::sound::Sound::BUTTON.Play();
    SetShown(currentRanking.Get(), false);
}

void HofPage::ShowMyRange(bool myRange)
{
    // A new request is needed just when the range changes, since the current answer already fits
    // an unchanged one.
    if (myRange != _myRange) {
        _myRange = myRange;
        Refresh();
    }
    // Opens the full board even if the range was already the player's, for instance after
    // OnHideCurrentClick closed it. Going back to the top leaves the board as it is.
    if (_myRange)
        SetShown(currentRanking.Get(), true);
}

void HofPage::OnToggleMyRangeClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowMyRange(!_myRange);
}

} // namespace vorlApp::social
