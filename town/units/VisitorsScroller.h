#pragma once

#include <optional>
#include <vector>

#include "core/actions/GetVisitors.h"
#include "engine/scene/Component.h"
#include "models/constants/TownDecoration.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::town {

// The owner of the visitors list's recycling rows: it keeps the last answer's entries and binds a
// row to each.
class VisitorsScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(const models::constants::TownDecoration& decoration, std::vector<core::actions::GetVisitors::VisitorEntry> data);
    // Binds the rows again from the top.
    void Refresh();
    const std::vector<core::actions::GetVisitors::VisitorEntry>& Data() const { return _data; }

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::optional<models::constants::TownDecoration> _decoration;
    std::vector<core::actions::GetVisitors::VisitorEntry> _data;
};

} // namespace vorlApp::town
