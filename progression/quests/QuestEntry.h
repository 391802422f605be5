#pragma once

#include <optional>
#include <vector>

#include "core/TimerHandle.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"
#include "models/constants/Quest.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::progression {

class QuestObjective;
class QuestReward;
class QuestRewardPopup;

// One row of the quests window: picture, title, objectives, progress, the daily countdown, the
// reward cell and the tracking button. A row's tracking and claim requests exclude each other:
// while one runs, the other button does nothing.
class QuestEntry final : public engine::Component {
public:
    static constexpr engine::Color NORMAL_BG{0, 0, 0, 96 / 255.0f};
    static constexpr engine::Color TRACKED_BG{0, 170 / 255.0f, 61 / 255.0f, 32 / 255.0f};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> bg;
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::GameObject> newMarker;
    engine::WeakRef<engine::Text> title;
    std::vector<engine::WeakRef<QuestObjective>> objectives;
    engine::WeakRef<engine::Slider> progress;
    engine::WeakRef<engine::Text> progressText;
    engine::WeakRef<engine::Text> countdown;
    engine::WeakRef<QuestReward> reward;
    engine::WeakRef<QuestRewardPopup> rewardPopup;
    engine::WeakRef<engine::Button> trackingButton;

    void SetData(const models::User::UserQuest& quest);
    void RefreshView();
    void OnTrackingClick();
    void OnClaimClick();

    const std::optional<models::User::UserQuest>& Quest() const { return _quest; }
    // The countdown's text for that many seconds left.
    static std::string CountdownText(double remainingSeconds);

protected:
    void OnDisable() override;

private:
    void RefreshBg();
    void RefreshIcon();
    void RefreshTitle();
    void RefreshCountdown();
    void RefreshObjectives();
    void RefreshProgress();
    void RefreshReward();
    void Tick(double remainingSeconds);
    bool IsDaily() const { return _questCon && _questCon->isDaily; }

    std::optional<models::User::UserQuest> _quest;
    std::optional<models::constants::Quest> _questCon;
    core::TimerHandle _timer;
    engine::Subscription _iconLoaded;
};

} // namespace vorlApp::progression
