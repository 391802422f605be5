#pragma once

#include <vector>

#include "core/actions/GetPossibleRevenges.h"
#include "engine/scene/Component.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace battle {

// The data side of the revenge list's recycling rows.
class RevengeScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<vorlApp::core::actions::GetPossibleRevengesRevengeEntry> data) { _data = std::move(data); }
    const std::vector<vorlApp::core::actions::GetPossibleRevengesRevengeEntry>& GetData() const { return _data; }
    // Binds the rows from the top again.
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<vorlApp::core::actions::GetPossibleRevengesRevengeEntry> _data;
};

} // namespace battle
