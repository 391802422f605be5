/*
 * Drives the quests window. While enabled it listens to the player model and to the tracking
 * setting: a player change sorts the quests again and hands them to the scroller, a setting change
 * swaps the two switch images. Clicking the switch changes only the setting, and the images follow
 * through the listener.
 */
#include "progression/quests/Quests.h"

#include <algorithm>
#include <memory>

#include "core/actions/QuestRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Log.h"
#include "models/Models.h"
#include "models/Settings.h"
#include "progression/quests/QuestCatalogue.h"
#include "progression/quests/QuestScroller.h"
#include "town/PageParts.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

using models::types::Settings;
using town::PageParts;

std::vector<models::User::UserQuest> Quests::SortQuests(std::vector<models::User::UserQuest> quests)
{
    std::stable_sort(quests.begin(), quests.end(), [](const models::User::UserQuest& a, const models::User::UserQuest& b) {
        // The first difference decides. Of two open quests, a daily one at 0.2 comes before an
        // ordinary one at 0.9, because progress is compared only when completion and the daily
        // flag agree.
        if (a.completed() != b.completed())
            return a.completed();
        const bool dailyA = QuestCatalogue::IsDaily(a.questID);
        const bool dailyB = QuestCatalogue::IsDaily(b.questID);
        if (dailyA != dailyB)
            return dailyA;
        if (a.GetProgress() != b.GetProgress())
            return a.GetProgress() > b.GetProgress();
        return a.questID < b.questID;
    });
    return quests;
}

void Quests::OnEnable()
{
    // Both listeners hold the window weakly and do nothing once it is gone.
    engine::WeakRef<Quests> self(this);
    _userChanged = models::Models::AddListener(models::Models::Types::user, [self] {
        if (Quests* window = self.Get())
            window->Refresh();
    });
    _trackingChanged = Settings::QUEST_TRACKING.Changed.Add([self](bool enabled) {
        if (Quests* window = self.Get())
            window->SetTracking(enabled);
    });
    // The setting may have changed while the window was hidden and not listening, so its present
    // value is read here.
    SetTracking(Settings::QUEST_TRACKING.IsEnabled());
}

void Quests::OnDisable()
{
    _userChanged = {};
    _trackingChanged = {};
    auto user = models::Models::user();
    if (user && user->numUnreadQuests > 0)
        std::make_shared<core::actions::MarkQuestsRead>()->Run();
}

void Quests::SetTracking(bool isEnabled)
{
    PageParts::SetActive(trackingOn.Get(), isEnabled);
    PageParts::SetActive(trackingOff.Get(), !isEnabled);
}

void Quests::Refresh()
{
    auto user = models::Models::user();
    QuestScroller* scroller = questScroller.Get();
    // False without a player as well as without quests. Either way the hint shows and the scroller
    // gets an empty list, so that no rows of an earlier list remain.
    const bool any = user && !user->quests.empty();
    PageParts::SetActive(noQuestsHint.Get(), !any);
    if (scroller) {
        // SortQuests takes its argument by value, so the player's own list keeps its order.
        scroller->SetData(any ? SortQuests(user->quests) : std::vector<models::User::UserQuest>{});
        scroller->Refresh();
    }
    engine::Log::Info("quests: shows " + std::to_string(any ? user->quests.size() : 0) + " quests");
}

void Quests::OnTrackingToggleClick()
{
    scene::sound::Sound::BUTTON.Play();
    // A failing toggle is logged and the exception does not leave the click handler.
    try {
        Settings::QUEST_TRACKING.ToggleValue();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("quests: the tracking switch: ") + e.what());
    }
}

void Quests::OnCloseClick()
{
    scene::sound::Sound::WINDOW_CLOSE.Play();
    Hide();
}

} // namespace vorlApp::progression
