/*
 * Fills the achievement popup from the catalogue entry of the event's achievement. Reward and
 * score start at zero and are read only if the entry is found; after that they decide, for known
 * and unknown achievements alike, whether coins and points are visible. The medal comes through a
 * subscription and is set by its callback.
 */
#include "ui/feedback/AchievementFeedback.h"

#include <string>

#include "base/Debug.h"
#include "core/serverEvent/AchievementEvent.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

AchievementFeedback::AchievementFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& AchievementFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::AchievementEvent>(e, TYPE_NAME).achievement);
    return *this;
}

void AchievementFeedback::SetData(const vorlApp::models::types::Achievement& achievement)
{
    const int stage = achievement.stage;
    auto con = vorlApp::models::Models::con();
    const auto* known = con ? con->achievements.Find(achievement.acvID) : nullptr;
    int reward = 0;
    int score = 0;
    if (known) {
        // Reward, score and score text are asked for with stage - 1, the description with the
        // stage itself: for stage 3 that is 2 and 3.
        reward = known->GetReward(stage - 1);
        score = known->GetScore(stage - 1);
        if (header)
            header->SetText(known->GetTitle() + " (" + std::to_string(stage) + ")");
        if (description)
            description->SetText(known->GetDescription(stage));
        if (points)
            points->SetText(known->GetScoreText(stage - 1));
        _iconLoaded = known->GetIcon([this](const vorlApp::models::Picture& picture) {
            if (icon)
                icon->SetSprite(picture);
        });
    } else {
        vorlApp::core::Debug::LogError("achievement " + std::to_string(achievement.acvID) + " is not in the catalogue");
        // Id 17 at stage 3 shows as "17 (3)".
        if (header)
            header->SetText(std::to_string(achievement.acvID) + " (" + std::to_string(stage) + ")");
    }
    // An unknown achievement still has zero for both values, so its coins, coin icon and points
    // are switched off here.
    if (coins) {
        coins->SetText(engine::Culture::Current().FormatNumber(reward, "N0"));
        coins->GetGameObject().SetActive(reward > 0);
    }
    if (coinsIcon)
        coinsIcon->SetActive(reward > 0);
    if (points)
        points->GetGameObject().SetActive(score > 0);
}

} // namespace scene::ui
