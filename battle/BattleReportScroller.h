#pragma once

#include <vector>

#include "core/actions/GetBattles.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace scene::ui {
class InfiniteScroll;
}

namespace battle {

// The data side of the report list's recycling rows.
class BattleReportScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<vorlApp::core::actions::GetBattlesBattleEntry> data) { _data = std::move(data); }
    const std::vector<vorlApp::core::actions::GetBattlesBattleEntry>& GetData() const { return _data; }
    // Binds the rows from the top again.
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<vorlApp::core::actions::GetBattlesBattleEntry> _data;
};

} // namespace battle
