/*
 * Shows the player's battle reports. Enabling the page hides the list behind a loading hint and
 * requests the battles; the answer goes through FillList into the scroller, which binds the rows.
 * The page also hands out state icons by index and, for a clicked row, asks the current
 * BattleController to play that battle.
 */
#include "battle/BattleReportsPage.h"

#include <string>

#include "base/Debug.h"
#include "battle/BattleController.h"
#include "battle/BattleEntry.h"
#include "battle/BattleReportScroller.h"
#include "core/actions/MarkBattlesRead.h"
#include "engine/scene/GameObject.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"

namespace battle {

vorlApp::models::Picture BattleReportsPage::GetStateSprite(int index) const
{
    if (index < 0 || index >= static_cast<int>(stateSprites.size())) {
        vorlApp::core::Debug::LogError("sprite index = " + std::to_string(index));
        return nullptr;
    }
    return stateSprites[static_cast<std::size_t>(index)];
}

std::string BattleReportsPage::GetTitle() const
{
    return vorlApp::models::Localization::Get("battleReports");
}

void BattleReportsPage::ShowList(bool shown)
{
    if (reportScroller)
        reportScroller->GetGameObject().SetActive(shown);
    if (loadingHint)
        loadingHint->SetActive(!shown);
}

void BattleReportsPage::OnEnable()
{
    ShowList(false);
    // The answer may come after the page is gone, so the callback holds a weak reference and then
    // drops the result.
    engine::WeakRef<BattleReportsPage> self = this;
    std::make_shared<vorlApp::core::actions::GetBattles>()->Run([self](const vorlApp::core::actions::GetBattlesResult& result) {
        if (self)
            self->FillList(result.battles);
    });
    if (auto user = vorlApp::models::Models::user(); user && user->numUnreadBattles > 0)
        std::make_shared<vorlApp::core::actions::MarkBattlesRead>()->Run();
}

void BattleReportsPage::FillList(std::vector<vorlApp::core::actions::GetBattlesBattleEntry> battles)
{
    ShowList(true);
    if (!reportScroller)
        return;
    // Taken before the move below, after which battles can no longer tell; an empty answer still
    // replaces the old data.
    const bool any = !battles.empty();
    reportScroller->SetData(std::move(battles));
    if (any)
        reportScroller->Refresh();
}

const std::vector<vorlApp::core::actions::GetBattlesBattleEntry>& BattleReportsPage::GetData() const
{
    // Static, so that the returned reference stays valid when there is no scroller.
    static const std::vector<vorlApp::core::actions::GetBattlesBattleEntry> none;
    return reportScroller ? reportScroller->GetData() : none;
}

void BattleReportsPage::OnBattleClicked(const BattleEntry& row)
{
    if (BattleController* battles = BattleController::Current())
        battles->ShowBattlePlay(row.battleID());
}

} // namespace battle
