/*
 * Fills one achievement tile from the achievement's definition and the current user's entry for
 * it. SetData looks the entry up by id and takes one of three ways: counters to show, finished
 * with both counters at zero, or no entry, which is drawn as stage 0. SetDisplayMode fades the
 * whole tile through the CanvasGroup on its own object, while SetActive switches only the content
 * below it.
 */
#include "progression/profile/AchievementEntity.h"

#include <algorithm>

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Models.h"
#include "models/User.h"
#include "town/PageParts.h"

namespace vorlApp::progression {

using town::PageParts;

namespace {

std::string N0(int value)
{
    return engine::Culture::Current().FormatNumber(value, "N0");
}

void SetBar(engine::Slider* slider, float value, float max)
{
    if (!slider)
        return;
    slider->SetMaxValue(max);
    slider->SetValue(value);
}

} // namespace

// Clamps the stage into the list: with stages {10, 50, 100}, stage 1 gives 50, stage 7 gives 100
// and stage -1 gives 10. An empty list gives 0.
int AchievementEntity::StageThreshold(const models::constants::Achievement& achievement, int stage)
{
    if (achievement.stages.empty())
        return 0;
    const int last = static_cast<int>(achievement.stages.size()) - 1;
    return achievement.stages[static_cast<std::size_t>(std::clamp(stage, 0, last))];
}

void AchievementEntity::SetData(const models::constants::Achievement& a)
{
    PageParts::SetText(_textTitle.Get(), a.GetTitle());
    // The callback holds a weak reference instead of the tile, so a picture that arrives after the
    // image is gone is dropped.
    engine::WeakRef<engine::Image> icon(_imgAchievement.Get());
    _iconLoaded = a.GetIcon([icon](const models::Picture& picture) {
        if (engine::Image* image = icon.Get())
            image->SetSprite(picture);
    });
    auto user = models::Models::user();
    const models::User::UserAchievement* entry = nullptr;
    if (user) {
        auto found = user->achievements.find(a.acvID);
        if (found != user->achievements.end())
            entry = &found->second;
    }
    int reward = 0;
    if (entry) {
        PageParts::SetText(_textDate.Get(),
            entry->dtDone ? engine::Culture::Current().FormatDate(*entry->dtDone, engine::Culture::DateStyle::ShortDate, engine::TimeZoneChoice::Local) : std::string());
        PageParts::SetText(_textRewardScore.Get(), a.GetScoreText(entry->stage));
        reward = a.GetReward(entry->stage);
        // Only a finished entry whose progress and required are both 0 goes to the other branch,
        // as it has no counters to draw.
        if (!entry->dtDone || entry->progress != 0 || entry->required != 0) {
            PageParts::SetText(_textDescription.Get(), a.GetDescription(entry->stage));
            // The bar covers the current stage alone, the text the whole count: offset 10,
            // progress 20 and required 50 fill 10 of 40 but read "20 / 50".
            SetBar(_progress.Get(), static_cast<float>(entry->progress - entry->offset), static_cast<float>(entry->required - entry->offset));
            PageParts::SetText(_textProgress.Get(), N0(entry->progress) + " / " + N0(entry->required));
        } else {
            // The description is that of the following stage, while the full bar and the number
            // below belong to the stage reached.
            PageParts::SetText(_textDescription.Get(), a.GetDescription(entry->stage + 1));
            SetBar(_progress.Get(), 1, 1);
            PageParts::SetText(_textProgress.Get(), N0(StageThreshold(a, entry->stage)));
        }
    } else {
        PageParts::SetText(_textDate.Get(), "");
        PageParts::SetText(_textDescription.Get(), a.GetDescription(0));
        PageParts::SetText(_textRewardScore.Get(), a.GetScoreText(0));
        reward = a.GetReward(0);
        // The maximum is 1, not 0, so the empty bar still has a range.
        SetBar(_progress.Get(), 0, 1);
        PageParts::SetText(_textProgress.Get(), "0 / " + N0(StageThreshold(a, 0)));
    }
    if (reward >= 1)
        PageParts::SetText(_textRewardVal.Get(), N0(reward));
    // A reward below 1 leaves the old number in the text, which is harmless only because its
    // container is hidden here.
    PageParts::SetActive(_rewardContainer.Get(), reward >= 1);
    SetDisplayMode(ACV_UNLOCKED);
}

void AchievementEntity::SetDisplayMode(int mode)
{
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(mode == ACV_LOCKED ? 0.25f : 1.0f);
}

void AchievementEntity::SetActive(bool active)
{
    PageParts::SetActive(_content.Get(), active);
}

} // namespace vorlApp::progression
