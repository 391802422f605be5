#pragma once

#include <optional>
#include <vector>

#include "core/TimerController.h"
#include "core/actions/GetRanking.h"
#include "engine/scene/WeakRef.h"
#include "models/All.h"
#include "ui/windows/Page.h"

namespace engine {
class Text;
}

namespace vorlApp::social {

class ARankingEntry;
class RankingScroller;

// The window page "happeningRanking": the running or finished happening, its three leaders with
// the coins they win, the player's own place and the full list, from the top or around the
// player. While the happening runs, the time left counts down every second.
class HappeningRankingPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "happeningRanking";

    engine::WeakRef<ARankingEntry> myRank;
    engine::WeakRef<ARankingEntry> myRankToggle;
    // A leader row with the coins of its place.
    struct Leader {
        engine::WeakRef<ARankingEntry> row;
        engine::WeakRef<engine::Text> coins;
    };
    std::vector<Leader> leaders;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::GameObject> currentRanking;
    engine::WeakRef<engine::GameObject> noData;
    engine::WeakRef<engine::GameObject> highlighter;
    engine::WeakRef<engine::GameObject> _scrollArea;
    engine::WeakRef<RankingScroller> rankingScroller;
    engine::WeakRef<engine::GameObject> loadingHint;

    std::string GetTitle() const override;
    void Refresh();
    void SetData(const core::actions::GetRankingResult& result);
    void OnShowListClick(bool shown);
    void OnToggleRangeClick();
    bool myRange() const { return _myRange; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The coins of the first three places on the leader rows.
    void ShowRewards();
    void SetTimer();
    void Draw(double secondsLeft);

    std::optional<models::All::Happening> _happening;
    bool _myRange = false;
    core::TimerHandle _timer;
};

} // namespace vorlApp::social
