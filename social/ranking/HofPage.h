#pragma once

#include <array>
#include <string>

#include "core/TimerHandle.h"
#include "core/actions/GetRankingHof.h"
#include "engine/platform/Time.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/TabPage.h"

namespace engine {
class Text;
}

namespace scene::ui {
class ListBox;
}

namespace vorlApp::social {

class ARankingEntry;
class HofLeader;
class RankingScroller;

// One hall-of-fame tab of the rankings window: a month's board of players or groups, its three
// leaders with the coins of their places, the player's own place, the time left in the running
// month, and on demand the full board from the top or around the player.
class HofPage final : public scene::ui::TabPage {
public:
    engine::WeakRef<scene::ui::ListBox> ddlMonth;
    engine::WeakRef<ARankingEntry> myRank;
    // First, second and third place.
    std::array<engine::WeakRef<HofLeader>, 3> leaders;
    engine::WeakRef<engine::Text> remaining;
    engine::WeakRef<engine::GameObject> currentRanking;
    // Shown when nobody leads the month.
    engine::WeakRef<engine::GameObject> noData;
    engine::WeakRef<ARankingEntry> myRankToggle;
    engine::WeakRef<engine::GameObject> highlighter;
    engine::WeakRef<engine::GameObject> scrollArea;
    engine::WeakRef<RankingScroller> rankingScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;

    // "hof" or "groupHof" (anything else throws), and whether the list starts around the
    // player's place. Call it once the fields are set: it puts the rewards on the leaders and
    // listens to the month list.
    void Init(const std::string& rankingType, bool myRange);
    std::string GetTitle() const override;
    void Refresh();
    void SetData(const core::actions::GetRankingResult& result);
    void SetLeaders(const core::actions::GetRankingResult& result);
    void SetRankingData(const core::actions::GetRankingResult& result);
    // Counts down to the end of the server's month and starts again for the next one.
    void SetTimer();
    void SetRemaining(double remainingSeconds, const std::string& serverMonthFormatted);
    void ClearTimer() { _timer.Reset(); }
    void OnShowCurrentClick();
    void OnHideCurrentClick();
    void ShowMyRange(bool myRange);
    void OnToggleMyRangeClick();

    const std::string& rankingType() const { return _rankingType; }
    bool myRange() const { return _myRange; }
    bool timerRunning() const { return _timer.Registered(); }

    // The first instant of the month after the one `now` is in.
    static engine::DateTime NextMonthStart(engine::DateTime now);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMonthSelected();
    void ShowRewards();

    std::string _rankingType = "hof";
    const core::actions::HofRankingType* _type = &core::actions::HofRankingType::HOF;
    bool _myRange = false;
    // Set while an answer fills the month list, whose change must not ask again.
    bool _fillingMonths = false;
    core::TimerHandle _timer;
};

} // namespace vorlApp::social
