#pragma once

#include <optional>
#include <string>

#include "engine/async/PromiseTimer.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/Quest.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::progression {

// The popup of a claimed quest reward: its picture grows in and settles while the amount counts up
// from 0. Its waits run on a timer of its own that advances only while the popup is visible, so a
// hidden popup freezes where it was.
class QuestRewardPopup final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> additionalInfo;

    // The icon's growth: ip * t^2 + iq up to `threshold` seconds, then oa + 1 / (op * t + oq).
    float ip = 8;
    float iq = 0.3f;
    float threshold = 0.2f;
    float oa = 0.85f;
    float op = 5.1f;
    float oq = 1.4f;

    void Show(const models::constants::Quest::QuestReward& reward);
    void OnCloseClick();

    // The reward line with `displayAmount` counted so far (0 or less: the full amount).
    static std::string GetCaption(const models::constants::Quest::QuestReward* reward, float displayAmount);
    // The icon's scale t seconds after the popup showed.
    float IconScale(double t) const;

protected:
    void Update() override;

private:
    void AnimateIcon();
    void AnimateAdditionalInfo(const models::constants::Quest::QuestReward& reward);
    void SetIconScale(float scale);

    engine::PromiseTimer _promiseTimer;
};

} // namespace vorlApp::progression
