/*
 * Supplies the achievements page with its sorted list and its three totals, both read from the
 * shared models. RefreshUser is the way in for a redraw: it hands the sorted list to the scroller,
 * updates the summary bars and then refreshes the rows. The list and the totals start from the
 * same filtered set, so they cover the same achievements. Showing the page can also send the
 * request that marks achievements as read.
 */
#include "progression/profile/AchievementsPageController.h"

#include <algorithm>
#include <memory>

#include "core/actions/QuestRequests.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "progression/profile/AchievementScroller.h"
#include "progression/profile/ProfilePagesController.h"
#include "town/PageParts.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

using models::Localization;

namespace {

// Gives null both for a missing user and for an achievement without an entry, so callers treat the
// two alike. The pointer leads into the user's map and must not outlive the user.
const models::User::UserAchievement* EntryOf(const models::User* user, int acvID)
{
    if (!user)
        return nullptr;
    auto found = user->achievements.find(acvID);
    return found != user->achievements.end() ? &found->second : nullptr;
}

// -1 never started, 0 started, else the finishing time's ticks.
long long SortKey(const models::User* user, int acvID)
{
    const models::User::UserAchievement* entry = EntryOf(user, acvID);
    if (!entry)
        return -1;
    if (!entry->dtDone)
        return 0;
    return entry->dtDone->time_since_epoch().count();
}

} // namespace

void AchievementsPageController::AcvProgress::SetProgress(engine::Slider& slider) const
{
    slider.SetMaxValue(static_cast<float>(total));
    slider.SetValue(static_cast<float>(value));
}

std::string AchievementsPageController::AcvProgress::GetProgressString() const
{
    const engine::Culture& culture = engine::Culture::Current();
    return culture.FormatNumber(value, "N0") + " / " + culture.FormatNumber(total, "N0");
}

// Puts the latest finished first, then the started, then the never started: keys 900, 0, -1 and
// 500 come out as 900, 500, 0, -1. Equal keys go by id, so without a user the list is in id order.
// Without constants it is empty.
std::vector<models::constants::Achievement> AchievementsPageController::SortedAchievements()
{
    std::vector<models::constants::Achievement> list;
    auto con = models::Models::con();
    if (!con)
        return list;
    // Achievements of another class are left out here, and so from the totals too.
    for (const auto& [id, achievement] : con->achievements)
        if (achievement.clazz == "user")
            list.push_back(achievement);
    auto user = models::Models::user();
    std::stable_sort(list.begin(), list.end(), [&user](const auto& a, const auto& b) {
        const long long ka = SortKey(user.get(), a.acvID);
        const long long kb = SortKey(user.get(), b.acvID);
        if (ka != kb)
            return ka > kb;
        return a.acvID < b.acvID;
    });
    return list;
}

AchievementsPageController::Summary AchievementsPageController::Summarize()
{
    Summary summary;
    auto user = models::Models::user();
    for (const auto& a : SortedAchievements()) {
        const int stages = static_cast<int>(a.stages.size());
        ++summary.achievements.total;
        summary.stages.total += stages;
        // The last stage's index is one less than the count, so an achievement without stages must
        // not ask for a score.
        if (stages > 0)
            summary.score.total += a.GetScore(stages - 1);
        if (const auto* entry = EntryOf(user.get(), a.acvID)) {
            // An entry counts as achieved only with a finishing date, but an unfinished one still
            // adds its stage and score below.
            summary.achievements.value += entry->dtDone ? 1 : 0;
            summary.stages.value += entry->stage;
            summary.score.value += a.GetScore(entry->stage);
        }
    }
    return summary;
}

void AchievementsPageController::OnEnable()
{
    // Shown only for the own player; the parent has set it by the time a redraw comes, but not
    // yet when the page is shown: the own model decides.
    auto user = models::Models::user();
    // Nothing is sent without unread achievements. A missing parent, or one with no user set yet,
    // does not prevent it; a parent showing another player does.
    if (user && user->numUnreadAchievements > 0 && (!_parent || !_parent->user() || _parent->ShowsOwnUser()))
        std::make_shared<core::actions::MarkAchievementsRead>()->Run();
}

void AchievementsPageController::RefreshUser()
{
    // The new data must reach the scroller before the refresh below, or the rows would be redrawn
    // from the old list.
    Init();
    RefreshProgressSummary();
    if (AchievementScroller* scroller = acvScroller.Get())
        scroller->Refresh();
}

void AchievementsPageController::Init()
{
    if (AchievementScroller* scroller = acvScroller.Get())
        scroller->SetData(SortedAchievements());
}

void AchievementsPageController::RefreshProgressSummary()
{
    const Summary summary = Summarize();
    // Slider and text are handled apart, so a missing bar does not keep its text from being
    // updated. With value 3 and total 12 the text is the translated label followed by ": 3 / 12".
    auto show = [](const AcvProgress& progress, engine::Slider* slider, engine::Text* text, const char* key) {
        if (slider)
            progress.SetProgress(*slider);
        town::PageParts::SetText(text, Localization::Get(key) + ": " + progress.GetProgressString());
    };
    show(summary.achievements, progressAcv.Get(), progressAcvText.Get(), "acvAchievements");
    show(summary.stages, progressStages.Get(), progressStagesText.Get(), "acvStages");
    show(summary.score, progressScore.Get(), progressScoreText.Get(), "acvScore");
}

// The click sounds even when there is no parent window to go back to.
void AchievementsPageController::OnBackClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_parent)
        _parent->ShowProfile(nullptr);
}

} // namespace vorlApp::progression
