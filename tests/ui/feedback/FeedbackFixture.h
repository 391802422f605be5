#pragma once

#include <string>
#include <vector>

#include "core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/UiRootBuilder.h"
#include "ui/UiTest.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundControllerBuilder.h"
#include "ui/windows/FullscreenWindow.h"

namespace uitest {

// The game's UI root with its feedback queue, the player "Vera" (rank 3) with the sound on, and
// the effects the sound controller starts, in order.
class FeedbackTest : public UiTest {
protected:
    FeedbackTest()
    {
        ApplyTexts({{"rank_3", "Corporal"}, {"rank_12", "Major"}, {"rankUp.header", "You are now &&rank&&!"},
            {"rankUp.message", "Well done, &&name&&."}, {"hasBeenAttackedMessage", "Attacked, &&rankname&&!"},
            {"group.joined.message", "Joined &&name&&."}, {"group.rank.0", "Member"},
            {"group.rank.changed.promote", "Up to &&rank&&."}, {"group.rank.changed.demote", "Down to &&rank&&."},
            {"outpost.tradeWare.beer", "&&num&& beer"}, {"feedback.message.razzia", "A razzia took &&loss&&."},
            {"hof.user.top", "Top ten! &&coins&& coins."}, {"attackWarning.text.warning", "&&username&&, attack!"},
            {"durationItemExpired.header", "&&type&& ran out"}, {"durationItemExpired.message", "Ended &&dtEnd&&."},
            {"shop_items_duration_title_pvpProtection", "Protection"}, {"units_sniper_name", "Sniper"}});
        engine::Json user = Settings(true, false);
        user["name"] = "Vera";
        user["rank"] = 3;
        ApplyUser(1, user);
        scene::sound::BuildSoundController();
        scene::ui::BuildUiRoot();
        _effects = scene::sound::SoundController::EffectStarted.Subscribe([this](const std::string& name) {
            heard.push_back(name);
        });
        Frames(1);
    }

    static scene::ui::FeedbackController& Queue() { return *scene::ui::OverlayController::Current()->feedback.Get(); }

    // The name of the popup on screen, or "".
    static std::string OnScreen()
    {
        engine::GameObject* shown = Queue().OnScreen();
        return shown ? shown->Name() : "";
    }

    // The text of the object at that path under the popup on screen.
    static std::string TextOnScreen(const std::string& path)
    {
        engine::GameObject* shown = Queue().OnScreen();
        auto* found = shown ? shown->GetTransform().Find(path) : nullptr;
        auto* text = found ? found->GetGameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    // A result window of that tag in the overlay's fullscreen layer.
    static void AddResultWindow(const std::string& tag)
    {
        auto& layer = scene::ui::OverlayController::Current()->fullscreenWindow->GetGameObject();
        auto& window = engine::GameObject::Create(tag, &layer);
        window.SetTag(tag);
        window.SetActive(false);
        window.AddComponent<scene::ui::FullscreenWindow>();
    }

    static std::string ActiveFullscreen()
    {
        auto& layer = *scene::ui::OverlayController::Current()->fullscreenWindow.Get();
        return layer.IsVisible() ? layer.activeTag() : "";
    }

    // The effects heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;

private:
    engine::Subscription _effects;
};

} // namespace uitest
