#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/Achievement.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::progression {

// One tile of the achievements page: the achievement, how far the own player is with it and what
// the next stage pays.
class AchievementEntity final : public engine::Component {
public:
    static constexpr int ACV_LOCKED = 0;
    static constexpr int ACV_UNLOCKED = 1;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> _content;
    engine::WeakRef<engine::Image> _imgAchievement;
    engine::WeakRef<engine::Text> _textTitle;
    engine::WeakRef<engine::Text> _textDate;
    engine::WeakRef<engine::Text> _textDescription;
    engine::WeakRef<engine::GameObject> _rewardContainer;
    engine::WeakRef<engine::Image> _imgReward;
    engine::WeakRef<engine::Text> _textRewardVal;
    engine::WeakRef<engine::Text> _textRewardScore;
    engine::WeakRef<engine::Slider> _progress;
    engine::WeakRef<engine::Text> _textProgress;

    void SetData(const models::constants::Achievement& achievement);
    void SetDisplayMode(int mode);
    void SetActive(bool active);

    // The threshold a finished entry at that stage shows; the last one for a stage past the end.
    static int StageThreshold(const models::constants::Achievement& achievement, int stage);

private:
    engine::Subscription _iconLoaded;
};

} // namespace vorlApp::progression
