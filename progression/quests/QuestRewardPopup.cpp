/*
 * Runs the reward popup. Showing it activates the object, takes the picture from the lookup the
 * reward cell also uses and starts two waits of about one second, one scaling the icon and one
 * counting the amount. Update feeds both with the frame time, so nothing moves without it. The
 * text is put together from the reward's class, and the counting wait asks for it again at each
 * step.
 */
#include "progression/quests/QuestRewardPopup.h"

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "progression/quests/QuestReward.h"
#include "town/PageParts.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

using models::Localization;

namespace {

std::string Format(double value, const char* format)
{
    return engine::Culture::Current().FormatNumber(value, format);
}

// Counted amounts show one decimal at their start, while they are 2 or less.
std::string Counted(float amount)
{
    return Format(amount, amount <= 2 ? "N1" : "N0");
}

} // namespace

void QuestRewardPopup::Show(const models::constants::Quest::QuestReward& reward)
{
    GetGameObject().SetActive(true);
    engine::Log::Info("quests: the reward popup shows " + reward.clazz + " " + reward.type);
    if (engine::Image* image = icon.Get())
        image->SetSprite(QuestReward::GetIcon(&reward));
    AnimateIcon();
    AnimateAdditionalInfo(reward);
}

void QuestRewardPopup::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    GetGameObject().SetActive(false);
    engine::Log::Info("quests: the reward popup closes");
}

float QuestRewardPopup::IconScale(double t) const
{
    // The curve does not end on exactly 1: with the default values it gives 0.85 + 1 / 6.5, about
    // 1.004, at one second. This case settles the icon at its true size.
    if (t > 1)
        return 1;
    const float time = static_cast<float>(t);
    // With the default values the first part grows from 0.3 to 8 * 0.04 + 0.3 = 0.62 at 0.2
    // seconds; the second starts near 0.85 + 1 / 2.42 = 1.26 and shrinks from there.
    return time <= threshold ? ip * time * time + iq : oa + 1 / (op * time + oq);
}

void QuestRewardPopup::AnimateIcon()
{
    SetIconScale(iq);
    engine::WeakRef<QuestRewardPopup> self(this);
    // Returning true ends a wait. The weak reference lets the callback end itself when the popup
    // is gone.
    _promiseTimer.WaitUntil([self](const engine::TimeData& time) {
        QuestRewardPopup* popup = self.Get();
        if (!popup)
            return true;
        // The scale is set before the end is tested, so the last step, past one second, leaves the
        // icon at 1.
        popup->SetIconScale(popup->IconScale(time.elapsedTime));
        return time.elapsedTime > 1;
    });
}

void QuestRewardPopup::AnimateAdditionalInfo(const models::constants::Quest::QuestReward& reward)
{
    town::PageParts::SetText(additionalInfo.Get(), GetCaption(&reward, 0));
    engine::WeakRef<QuestRewardPopup> self(this);
    // The reward is copied into the callback, which runs on later frames when the caller's
    // reference may no longer be valid.
    _promiseTimer.WaitUntil([self, reward](const engine::TimeData& time) {
        QuestRewardPopup* popup = self.Get();
        if (!popup)
            return true;
        const bool done = time.elapsedTime > 1;
        // The last step passes 0, which GetCaption reads as the full amount. For 10 of a resource,
        // 0.15 seconds shows 1.5 and half a second shows 5.
        const float shown = done ? 0 : static_cast<float>(time.elapsedTime) * reward.amount;
        town::PageParts::SetText(popup->additionalInfo.Get(), GetCaption(&reward, shown));
        return done;
    });
}

void QuestRewardPopup::SetIconScale(float scale)
{
    if (engine::Image* image = icon.Get())
        image->GetTransform().SetLocalScale({scale, scale, 1});
}

void QuestRewardPopup::Update()
{
    if (auto* runtime = engine::Runtime::TryCurrent())
        _promiseTimer.Update(runtime->DeltaTime());
}

std::string QuestRewardPopup::GetCaption(const models::constants::Quest::QuestReward* reward, float displayAmount)
{
    if (!reward)
        return "";
    const float amount = displayAmount <= 0 ? reward->amount : displayAmount;
    const std::string& clazz = reward->clazz;
    const std::string& type = reward->type;
    if (clazz == "resource" || clazz == "units" || clazz == "virtual")
        return "x " + Counted(amount);
    if (clazz == "production")
        return Localization::Get("quests.reward.production") + " x " + Counted(amount);
    if (clazz == "booster")
        return Localization::Get("booster_" + type + "_title") + " x " + Format(amount, "N0");
    // Uses the reward's own amount and not the counted one, so a building's line stays the same
    // throughout the animation.
    if (clazz == "building")
        return Localization::Get("building." + type + ".name") + " + " + Format(reward->amount, "N0");
    if (clazz == "durationItem")
        return Localization::Get("shop_items_duration_title_" + type) + " x " + Format(amount, "N0");
    if (clazz == "decoration")
        return Localization::Get("buildDecorations") + ": " + Localization::Get("townDecoration_" + type + "_name");
    return "";
}

} // namespace vorlApp::progression
