/*
 * Draws one battle as a row and opens that battle on a click. SetData stores the entry and
 * RenderView fills in the state icon, the time and the result; the opponent's profile then calls
 * back the Visit overload for its kind, which fills in logo, name and rank. The Visit methods and
 * HideRank read the stored entry, so SetData has to come first. A click loads the battle and
 * either fades to its play state, when there is no winner, or shows the report.
 */
#include "battle/BattleEntry.h"

#include "base/Debug.h"
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#include "battle/BattleController.h"
#include "battle/BattleReport.h"
#include "battle/BattleReportsPage.h"
#include "core/actions/GetBattleInfo.h"
#include "engine/platform/Culture.h"
#include "engine/platform/TimeZone.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/transitions/Transitions.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace battle {

using vorlApp::core::actions::GetBattlesBattleEntry;
using vorlApp::models::Localization;

int BattleEntry::StateIndex(const GetBattlesBattleEntry& entry)
{
    auto con = vorlApp::models::Models::con();
    const int revengeSeconds = con ? con->game.revengeSeconds : 0;
    // The order of the tests decides. A defender's win or loss returns before the group war and
    // challenge tests, so 5, 6, 10 and 11 are reached only in another role; those in turn come
    // before the plain attacker results 1 and 3. An entry that fits no test gives -1.
    const bool defender = entry.role == "defender";
    if (defender && entry.result == "lose") {
        // With revengeID 0 the clock decides. If revengeSeconds is 3600 and the battle ended at
        // 12:00, the index is 7 up to and including 13:00 and 0 after that. Without loaded
        // constants the span is 0 seconds.
        if (entry.revengeID == 0)
            return entry.dtEnd + std::chrono::seconds(revengeSeconds) >= vorlApp::core::ServerClock::Now() ? 7 : 0;
        if (entry.revengeID < 0)
            return 9;
        // Battle 50 with revengeID 70 gives 0; battle 70 with revengeID 50 gives 8.
        return entry.battleID < entry.revengeID ? 0 : 8;
    }
    if (defender && entry.result == "win")
        return entry.revengeID == 0 || entry.battleID < entry.revengeID ? 2 : 9;
    if (entry.IsGroupWar() && (entry.result == "win" || entry.result == "lose"))
        return entry.result == "win" ? 5 : 6;
    if (entry.IsChallenge() && (entry.result == "win" || entry.result == "lose"))
        return entry.result == "win" ? 10 : 11;
    if (entry.role == "attacker" && entry.result == "lose")
        return 1;
    if (entry.role == "attacker" && entry.result == "win")
        return 3;
    if (entry.result == "none")
        return 4;
    return -1;
}

std::string BattleEntry::TimeText(engine::DateTime dtEnd)
{
    const engine::Culture& culture = vorlApp::core::PlayerCulture::Current();
    const auto local = engine::TimeZoneChoice::Local;
    // Compares calendar days in the local time zone, not elapsed time: at 00:10 a battle that
    // ended at 23:50 is shown with its date, although only 20 minutes have passed.
    const bool today = culture.FormatDate(dtEnd, "yyyyMMdd", local) == culture.FormatDate(vorlApp::core::ServerClock::Now(), "yyyyMMdd", local);
    return culture.FormatDate(dtEnd, today ? "HH:mm" : "dd.MM.yyyy", local);
}

BattleReportsPage* BattleEntry::Page() const
{
    return GetComponentInParent<BattleReportsPage>(true);
}

void BattleEntry::SetData(const GetBattlesBattleEntry& entry)
{
    _battleEntry = entry;
    RenderView();
}

void BattleEntry::RenderView()
{
    if (!_battleEntry)
        return;
    const GetBattlesBattleEntry& entry = *_battleEntry;
    if (stateImage) {
        const int index = StateIndex(entry);
        vorlApp::models::Picture sprite;
        if (BattleReportsPage* page = Page())
            sprite = page->GetStateSprite(index);
        // A state no rule knows shows no icon rather than a wrong one.
        stateImage->GetGameObject().SetActive(sprite != nullptr);
        stateImage->SetSprite(sprite);
    }
    // Emptied before the opponent is visited, because the NPC overload may write a number here; a
    // row used for a new entry would otherwise keep the old one.
    if (stateText)
        stateText->SetText("");
    if (entry.opponent)
        entry.opponent->Accept(*this);
    if (timeText)
        timeText->SetText(TimeText(entry.dtEnd));
    const bool win = entry.result == "win";
    const bool lose = entry.result == "lose";
    // A result that is neither "win" nor "lose" gets the active color, and the text below follows
    // the same rule.
    if (stateButtonImage)
        stateButtonImage->SetColor(win ? winColor : lose ? loseColor : activeColor);
    if (stateButtonText)
        stateButtonText->SetText(Localization::Get(win ? "win" : lose ? "lose" : "active"));
}

void BattleEntry::Visit(const vorlApp::models::profiles::IUserProfile& profile)
{
    if (opponentLogo)
        opponentLogo->SetData(_battleEntry->opponent, true);
    if (opponentName)
        opponentName->SetText(scene::ui::StringExtensions::Literal(profile.name()));
    // The rank parts are switched on explicitly, since HideRank may have switched them off when
    // this row showed another kind of opponent.
    if (opponentRankIcon) {
        opponentRankIcon->GetGameObject().SetActive(true);
        opponentRankIcon->SetSprite(BattleReport::RankPicture(profile));
    }
    if (opponentRankName) {
        opponentRankName->GetGameObject().SetActive(true);
        opponentRankName->SetText(vorlApp::models::profiles::UserHelpers::RankText(profile));
    }
    if (opponentGroupName) {
        opponentGroupName->GetGameObject().SetActive(true);
        opponentGroupName->SetText(scene::ui::StringExtensions::Literal(vorlApp::models::profiles::UserHelpers::GroupText(profile)));
    }
}

void BattleEntry::HideRank()
{
    if (opponentLogo)
        opponentLogo->SetData(_battleEntry->opponent, true);
    if (opponentName)
        opponentName->SetText(scene::ui::StringExtensions::Literal(_battleEntry->opponent->name()));
    for (engine::Component* part : std::initializer_list<engine::Component*>{opponentRankIcon.Get(), opponentRankName.Get(), opponentGroupName.Get()})
        if (part)
            part->GetGameObject().SetActive(false);
}

void BattleEntry::Visit(const vorlApp::models::profiles::INpcProfile&)
{
    HideRank();
    // Challenge sectors are shown as a number counted from 1000: sector 1007 appears as 7.
    if (stateText && _battleEntry->IsChallenge())
        stateText->SetText(std::to_string(_battleEntry->sectorID - 1000));
}

void BattleEntry::Visit(const vorlApp::models::profiles::IGroupProfile&)
{
    vorlApp::core::Debug::LogError("not implemented: BattleEntry shows no group profile; name and picture only");
    HideRank();
}

void BattleEntry::Visit(const vorlApp::models::profiles::IAdminProfile&)
{
    vorlApp::core::Debug::LogError("not implemented: BattleEntry shows no admin profile; name and picture only");
    HideRank();
}

void BattleEntry::OnButtonClick()
{
    if (!_battleEntry)
        return;
    // The callback captures nothing of this row, so the answer can still be handled after the row
    // is destroyed.
    std::make_shared<vorlApp::core::actions::GetBattleInfo>(_battleEntry->battleID)->Run([](const vorlApp::core::actions::GetBattleInfoResult& result) {
        // Copied into shared ownership, because the play state and the report's setup may need the
        // result after this callback has returned.
        auto battle = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>(result);
        if (battle->winner == "none") {
            if (BattleController* battles = BattleController::Current())
                if (scene::ViewStatePtr play = battles->GetBattlePlay(battle))
                    scene::transitions::Transitions::FadeTo(std::move(play), [] { scene::ui::Window::Show(BattleReportsPage::COLLECTION_TAG); });
            return;
        }
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->ShowFullscreen<BattleReport>(BattleReport::TAG, [battle](BattleReport& report) { report.Init(*battle, false); });
    });
}

} // namespace battle
