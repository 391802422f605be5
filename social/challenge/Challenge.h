#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/GOPool.h"
#include "core/actions/GetChallengeOverview.h"
#include "engine/codec/OrderedMap.h"
#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/constants/UnitPosition.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::social {

class ChallengeAwardEntry;
class ChallengeUnit;
class RankingChallengeEntry;

// The fullscreen window "challenge": the ladder of numbered battles against the computer. A slider
// picks a level up to the next one not beaten; the window shows its enemy units and awards, the
// player's challenge rank with its progress, the best three and the players around the player,
// and starts the chosen level in the challenge location.
class Challenge final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "challenge";
    static constexpr int SECTOR_OFFSET = 1000;

    engine::WeakRef<engine::GameObject> rankingContainer;
    engine::WeakRef<engine::GameObject> rankingLoadingContainer;
    std::vector<engine::WeakRef<RankingChallengeEntry>> rankingTopThree;
    std::vector<engine::WeakRef<RankingChallengeEntry>> rankingMyRange;
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::Slider> levelSlider;
    std::vector<engine::WeakRef<ChallengeUnit>> units;
    engine::WeakRef<engine::GameObject> awardContainer;
    engine::WeakRef<engine::Image> rankImage;
    engine::WeakRef<engine::Text> rankText;
    engine::WeakRef<engine::Slider> rankSlider;
    engine::WeakRef<engine::Text> rankProgressText;
    engine::WeakRef<engine::Text> rankBonusText;
    engine::WeakRef<engine::Button> startButton;

    // The award rows' template, set before the window is first shown.
    void SetAwardTemplate(engine::Prefab awardTemplate);

    // The next level not beaten, or the last one; 0 without levels.
    int GetMaxLevel() const;
    void SetLevel(int level);
    void Refresh();
    void RefreshRank();
    void RefreshRanking(const core::actions::GetChallengeOverviewResult& result);
    void OnSliderChanged(float value);
    void OnStartButtonClick();
    void OnCloseClick();

    int level() const { return _level; }

    using Counts = engine::OrderedMap<std::string, std::int32_t>;
    // The enemy of a level: each defense type with a count, and the slots they stand on (the
    // largest group on the best cover). Types beyond the slots are left out, logged.
    static std::pair<Counts, Counts> Enemy(const std::vector<int>& counts, const std::vector<std::string>& types,
                                           std::vector<models::constants::UnitPosition> slots);
    // The rank bar's fill (0 to 100) and its text.
    static std::pair<float, std::string> RankProgress(int rank, int points, const std::vector<int>& thresholds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _level = 0;
    std::optional<core::GOPool<ChallengeAwardEntry>> _awardPool;
    models::ChangeSubscription _userChanged;
    engine::Subscription _rankPicture;
};

} // namespace vorlApp::social
