#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/Achievement.h"
#include "progression/profile/IProfilePage.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace vorlApp::progression {

class AchievementScroller;
class ProfilePagesController;

// The achievements page of the own player: every achievement of the players' kind, finished ones
// first, with three bars that sum them up. Showing it tells the server the new ones were seen.
class AchievementsPageController final : public engine::Component, public IProfilePage {
public:
    struct AcvProgress {
        int value = 0;
        int total = 0;

        void SetProgress(engine::Slider& slider) const;
        std::string GetProgressString() const;
    };
    struct Summary {
        AcvProgress achievements;
        AcvProgress stages;
        AcvProgress score;
    };

    // Set in the layout (the builder wires them).
    engine::WeakRef<AchievementScroller> acvScroller;
    engine::WeakRef<engine::Slider> progressAcv;
    engine::WeakRef<engine::Text> progressAcvText;
    engine::WeakRef<engine::Slider> progressStages;
    engine::WeakRef<engine::Text> progressStagesText;
    engine::WeakRef<engine::Slider> progressScore;
    engine::WeakRef<engine::Text> progressScoreText;
    ProfilePagesController* _parent = nullptr;

    void RefreshUser() override;
    void RefreshGroup() override {}
    void Init();
    void RefreshProgressSummary();
    void OnBackClick();

    // The catalogue's achievements of clazz "user": finished first (latest on top), then started,
    // then never started; ties by id.
    static std::vector<models::constants::Achievement> SortedAchievements();
    static Summary Summarize();

protected:
    void OnEnable() override;
};

} // namespace vorlApp::progression
