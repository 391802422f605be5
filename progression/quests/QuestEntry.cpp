/*
 * Draws one quest row and sends its tracking and claim requests. SetData copies the quest and its
 * catalogue entry, and RefreshView redraws the parts from those copies, so a row can be given
 * another quest at any time. The icon and the countdown are updated later through callbacks, which
 * hold weak references. Tracking and claiming each check the other's button before they send
 * anything.
 */
#include "progression/quests/QuestEntry.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/ClaimQuestReward.h"
#include "core/actions/QuestRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "progression/quests/QuestCatalogue.h"
#include "progression/quests/QuestObjective.h"
#include "progression/quests/QuestReward.h"
#include "progression/quests/QuestRewardPopup.h"
#include "town/PageParts.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::progression {

using models::Localization;
using scene::ui::StringExtensions;
using town::PageParts;

void QuestEntry::SetData(const models::User::UserQuest& quest)
{
    _quest = quest;
    const models::constants::Quest* con = QuestCatalogue::Find(quest.questID);
    if (con) {
        _questCon = *con;
    } else {
        // Clears the entry of the quest shown before; otherwise its icon would appear on this one.
        // The row is still drawn.
        _questCon.reset();
        core::Debug::LogError("quests: quest " + std::to_string(quest.questID) + " is not in the rules catalogue");
    }
    RefreshView();
}

void QuestEntry::RefreshView()
{
    // The refresh steps dereference _quest unchecked, so a row without data stops here.
    if (!_quest)
        return;
    RefreshBg();
    RefreshIcon();
    RefreshTitle();
    RefreshCountdown();
    RefreshObjectives();
    RefreshProgress();
    RefreshReward();
}

void QuestEntry::RefreshBg()
{
    if (engine::Image* image = bg.Get())
        image->SetColor(_quest->IsTracked() ? TRACKED_BG : NORMAL_BG);
}

void QuestEntry::RefreshIcon()
{
    engine::Image* image = icon.Get();
    // Switched off before the load is requested, so the former quest's picture is not seen
    // meanwhile. The callback switches it on again, and without a catalogue entry it stays off.
    if (image)
        image->SetEnabled(false);
    _iconLoaded = {};
    if (_questCon) {
        engine::WeakRef<engine::Image> target(image);
        _iconLoaded = _questCon->GetIcon([target](const models::Picture& picture) {
            if (engine::Image* shown = target.Get()) {
                shown->SetSprite(picture);
                shown->SetEnabled(true);
            }
        });
    }
    PageParts::SetActive(newMarker.Get(), _quest->isNew);
}

void QuestEntry::RefreshTitle()
{
    std::string prefix;
    if (IsDaily())
        prefix = StringExtensions::Italic(StringExtensions::Color("[" + Localization::Get("dailyQuest") + "] ", "#CCCCCC"));
    PageParts::SetText(title.Get(), prefix + QuestCatalogue::Title(_quest->questID));
}

void QuestEntry::RefreshCountdown()
{
    // The old timer goes first, so a row that changes from a daily to an ordinary quest does not
    // keep counting.
    _timer.Reset();
    // A daily quest without an end has nothing to count down to.
    const bool counting = IsDaily() && _quest->dtEnd.has_value();
    if (engine::Text* text = countdown.Get())
        PageParts::SetActive(&text->GetGameObject(), counting);
    if (!counting)
        return;
    engine::WeakRef<QuestEntry> self(this);
    _timer = core::TimerController::RegisterTimer(*_quest->dtEnd, [self](double remaining) {
        if (QuestEntry* entry = self.Get())
            entry->Tick(remaining);
    }, 1);
    // Fills in the text at once instead of waiting for the timer's first call. The rest is
    // measured against server time: an end 90 seconds after ServerNow starts at 90, whatever the
    // device clock says.
    Tick(engine::ToSeconds(*_quest->dtEnd - App::ServerNow()));
}

std::string QuestEntry::CountdownText(double remainingSeconds)
{
    return Localization::Get("dailyRemaining",
        {"remaining", StringExtensions::Bold(StringExtensions::Color(core::Utilities::FormatTime(remainingSeconds), "#00AA3D"))});
}

void QuestEntry::Tick(double remainingSeconds)
{
    PageParts::SetText(countdown.Get(), CountdownText(remainingSeconds));
}

void QuestEntry::RefreshObjectives()
{
    // The layout has a fixed set of lines. With three lines and two objectives, the first two are
    // filled and the third is hidden; objectives beyond the last line are not drawn.
    const std::size_t shown = std::min(objectives.size(), _quest->objectives.size());
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        QuestObjective* line = objectives[i].Get();
        if (!line)
            continue;
        if (i < shown)
            line->SetData(_quest->objectives[i]);
        else
            line->GetGameObject().SetActive(false);
    }
}

void QuestEntry::RefreshProgress()
{
    const auto& list = _quest->objectives;
    // A bar makes sense only for a single objective that takes several steps: 3 of 10 shows
    // "3/10". With required 1, or with several objectives, both bar and text are hidden.
    const bool bar = list.size() == 1 && list.front().required > 1;
    if (engine::Slider* slider = progress.Get()) {
        slider->GetGameObject().SetActive(bar);
        if (bar) {
            // The maximum is set first, so the new value is not measured against the maximum of
            // the quest shown before.
            slider->SetMaxValue(static_cast<float>(list.front().required));
            slider->SetValue(list.front().progress);
        }
    }
    if (engine::Text* text = progressText.Get()) {
        text->GetGameObject().SetActive(bar);
        if (bar)
            PageParts::SetText(text, fmt::format("{}/{}", list.front().progress, list.front().required));
    }
}

void QuestEntry::RefreshReward()
{
    if (QuestReward* cell = reward.Get())
        cell->SetData(*_quest);
}

void QuestEntry::OnTrackingClick()
{
    QuestReward* cell = reward.Get();
    engine::Button* claim = cell ? cell->claimButton.Get() : nullptr;
    // A claim button that is visible but not interactable blocks tracking; a hidden one does not,
    // since a quest with nothing to claim must remain trackable.
    if (!_quest || (claim && claim->GetGameObject().ActiveSelf() && !claim->Interactable()))
        return;
    auto request = std::make_shared<core::actions::TrackQuest>(_quest->questID);
    if (engine::Button* button = trackingButton.Get())
        request->SetButton(*button);
    request->Run();
}

void QuestEntry::OnClaimClick()
{
    engine::Button* tracking = trackingButton.Get();
    // The counterpart of the test in OnTrackingClick: no claim is sent while the tracking button
    // is not interactable.
    if (!_quest || (tracking && !tracking->Interactable()))
        return;
    auto request = std::make_shared<core::actions::ClaimQuestReward>(_quest->questID);
    QuestReward* cell = reward.Get();
    if (engine::Button* claim = cell ? cell->claimButton.Get() : nullptr)
        request->SetButton(*claim);
    // The callback captures the popup and not the row, so the reward can be shown even if the row
    // has gone when the answer arrives.
    engine::WeakRef<QuestRewardPopup> popup(rewardPopup.Get());
    request->Run([popup](const core::actions::ClaimQuestReward::Reward& result) {
        if (QuestRewardPopup* shown = popup.Get())
            shown->Show(result.reward);
    });
}

// Stops the countdown while the row is hidden; RefreshCountdown registers a new timer at the next
// refresh.
void QuestEntry::OnDisable()
{
    _timer.Reset();
}

} // namespace vorlApp::progression
