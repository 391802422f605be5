/*
 * Binds one list row to a revenge and counts down the time left. SetData stores the entry and
 * RenderView lets the opponent's profile call back the Visit overload for its kind: a user fills
 * the row, the other kinds blank it. The timer belongs to the current binding and ends when the
 * row is bound again or disabled. The button fetches the full revenge by battle number and opens
 * the details page with the answer.
 */
#include "battle/RevengeEntry.h"

#include <chrono>
#include <exception>

#include "base/Debug.h"
#include "battle/RevengeDetailsPage.h"
#include "core/App.h"
#include "core/Utilities.h"
#include "core/actions/GetRevengeOpponent.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace battle {

using vorlApp::models::profiles::UserHelpers;
using scene::ui::StringExtensions;

namespace {

void Write(engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void Show(engine::Component* part, bool shown)
{
    if (part)
        part->GetGameObject().SetActive(shown);
}

} // namespace

void RevengeEntry::SetData(const vorlApp::core::actions::GetPossibleRevengesRevengeEntry& entry)
{
    _revengeEntry = entry;
    RenderView();
}

void RevengeEntry::RenderView()
{
    // Stopped before any early return, so that a rebound row can't go on showing the previous
    // battle's countdown.
    _timer.Reset();
    if (!_revengeEntry)
        return;
    if (!_revengeEntry->opponent) {
        LeaveBlank();
        return;
    }
    _revengeEntry->opponent->Accept(*this);
}

// Reads _revengeEntry unchecked, so it relies on RenderView having found an entry before the
// profile calls back.
void RevengeEntry::Visit(const vorlApp::models::profiles::IUserProfile& profile)
{
    // A row blanked earlier has these parts hidden, and rows are rebound to other entries.
    Show(opponentLogo.Get(), true);
    Show(opponentRankIcon.Get(), true);
    Show(button.Get(), true);
    if (opponentLogo)
        opponentLogo->SetData(_revengeEntry->opponent, true);
    if (engine::Image* icon = opponentRankIcon.Get()) {
        // A missing rank icon must not cost the row its name, time and button.
        try {
            icon->SetSprite(UserHelpers::RankIcon(profile));
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("revenge row: ") + e.what() + "; shown without it");
        }
    }
    Write(opponentName.Get(), StringExtensions::Literal(profile.name()));
    Write(opponentRankName.Get(), UserHelpers::RankText(profile));
    Write(opponentGroupName.Get(), StringExtensions::Literal(UserHelpers::GroupText(profile)));
    const engine::DateTime end = _revengeEntry->dtRevengeEnd;
    // Writes the time at once instead of leaving the old text until the first tick. An end 90
    // seconds after the server's present gives 90.
    OnSecondTick(std::chrono::duration<double>(end - vorlApp::App::ServerNow()).count());
    _timer = vorlApp::core::TimerController::RegisterTimer(end, [this](double remaining) { OnSecondTick(remaining); }, 1);
}

void RevengeEntry::LeaveBlank()
{
    vorlApp::core::Debug::LogError("only users can be target of a revenge! (battle " + std::to_string(battleID()) + ")");
    Show(opponentLogo.Get(), false);
    Show(opponentRankIcon.Get(), false);
    Show(button.Get(), false);
    // The texts are emptied rather than hidden, so filling the row later only needs to write them.
    for (engine::Text* text : {opponentName.Get(), opponentRankName.Get(), opponentGroupName.Get(), timeText.Get()})
        Write(text, std::string());
}

void RevengeEntry::Visit(const vorlApp::models::profiles::INpcProfile&)
{
    LeaveBlank();
}

void RevengeEntry::Visit(const vorlApp::models::profiles::IGroupProfile&)
{
    LeaveBlank();
}

void RevengeEntry::Visit(const vorlApp::models::profiles::IAdminProfile&)
{
    LeaveBlank();
}

void RevengeEntry::OnSecondTick(double remaining)
{
    Write(timeText.Get(), vorlApp::core::Utilities::FormatTime(remaining));
}

void RevengeEntry::OnDisable()
{
    // The timer's callback holds a bare this, so it must not outlast the shown row. The countdown
    // starts again with the next RenderView.
    _timer.Reset();
}

void RevengeEntry::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_revengeEntry)
        return;
    // The callback captures nothing of the row, which may be bound to another battle by the time
    // the answer comes.
    std::make_shared<vorlApp::core::actions::GetRevengeOpponent>(_revengeEntry->battleID)
        ->Run([](const vorlApp::core::actions::GetRevengeOpponent::Result& result) { RevengeDetailsPage::Open(result.revenge); });
}

} // namespace battle
