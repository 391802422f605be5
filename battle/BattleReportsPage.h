#pragma once

#include <vector>

#include "core/actions/GetBattles.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"
#include "ui/windows/TabPage.h"

namespace battle {

class BattleEntry;
class BattleReportScroller;

// The report list's tab: the player's recent battles, fresh from the server at every opening.
class BattleReportsPage final : public scene::ui::TabPage {
public:
    // The window page of the list, and its tab.
    static constexpr const char* COLLECTION_TAG = "battleReports";
    static constexpr const char* TAG = "battleReports.battles";

    engine::WeakRef<BattleReportScroller> reportScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    // The twelve state icons of the rows.
    std::vector<vorlApp::models::Picture> stateSprites;

    // The icon of a state; none (logged with the index) outside the icons.
    vorlApp::models::Picture GetStateSprite(int index) const;
    void FillList(std::vector<vorlApp::core::actions::GetBattlesBattleEntry> battles);
    const std::vector<vorlApp::core::actions::GetBattlesBattleEntry>& GetData() const;
    void OnBattleClicked(const BattleEntry& row);
    std::string GetTitle() const override;

protected:
    void OnEnable() override;

private:
    void ShowList(bool shown);
};

} // namespace battle
