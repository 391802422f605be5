/*
 * Presents the result of a liberated region: a victory sound when the window is enabled, then the
 * medal, the region's name, the battle statistics and the rewards, all taken from one event. The
 * texts and reward rows are written at once, while the medal is set in a callback on the resource
 * holder's load event. Closing hides the window and then lets the feedback controller move on.
 */
#include "map/SectorLiberation.h"

#include "base/Debug.h"
#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/LiberationRewardItem.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"

namespace vorlApp::map {

using models::Localization;

namespace {

// Groups the digits as the current culture does: 12500 reads "12,500" in English and "12.500" in
// German.
std::string N0(int value)
{
    return engine::Culture::Current().FormatNumber(value, "N0");
}

void SetText(engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

void SectorLiberation::OnEnable()
{
    scene::sound::Sound::VICTORY.Play();
}

void SectorLiberation::OnClearMapEvent(const core::serverEvent::ClearMapEvent& e)
{
    const core::serverEvent::ClearMapEvent::TownMapStats& stats = e.townMapStats;
    int iteration = stats.iteration;
    // 31 passes unchanged; from 32 on, the medal and the region name both use ITERATIONS_PER_MAP
    // instead, and a warning keeps the number received.
    if (iteration >= 32) {
        core::Debug::LogWarning("iteration = " + std::to_string(iteration));
        iteration = models::Map::ITERATIONS_PER_MAP;
    }
    // The callback captures this weak reference and not the window, so it does nothing if the
    // image is gone by the time it runs.
    engine::WeakRef<engine::Image> medal = _imgMedal;
    _medalLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([medal, iteration](scene::ui::ResourceHolder& holder) {
        if (engine::Image* picture = medal.Get())
            picture->SetSprite(holder.mapImagesNamed.Item(iteration));
    });
    SetText(_txtRegionName.Get(), models::Map().GetRegionName(iteration));
    SetText(_txtTime.Get(), Localization::Get("liberation.time", {"time", core::Utilities::FormatTime(static_cast<double>(stats.duration))}));
    SetText(_txtBattles.Get(), Localization::Get("liberation.battles", {"battles", N0(stats.ops)}));
    SetText(_txtKilled.Get(), Localization::Get("liberation.killed", {"killed", N0(stats.killed)}));
    SetText(_txtLost.Get(), Localization::Get("liberation.lost", {"lost", N0(stats.lost)}));
    for (const auto& weak : rewards) {
        LiberationRewardItem* row = weak.Get();
        if (!row)
            continue;
        int amount = 0;
        // Rank points have a field of their own in the statistics, and other types are looked up
        // by key. A type without an entry keeps the amount 0, which hides its row below.
        if (row->type == "rankPoints")
            amount = stats.rankPoints;
        else if (const int* found = stats.rewards.Find(row->type))
            amount = *found;
        // Set in both directions, so a row hidden by an earlier event comes back when its amount
        // is no longer 0.
        row->GetGameObject().SetActive(amount != 0);
        if (amount != 0)
            SetText(row->amount.Get(), N0(amount));
    }
}

void SectorLiberation::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    // The layer goes first: a result window waiting behind this one comes up in Next, which a
    // later hide would take down again unseen.
    FullscreenWindow::Hide();
    if (auto* overlay = scene::ui::OverlayController::Current())
        if (auto* feedback = overlay->feedback.Get())
            feedback->Next();
}

} // namespace vorlApp::map
