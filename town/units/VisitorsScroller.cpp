/*
 * Feeds the recycling list of visitors: SetData stores the entries, and the two callbacks give the
 * list its size and fill a row. SetData redraws nothing itself, so Refresh has to follow it.
 */
#include "town/units/VisitorsScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "town/units/VisitorEntry.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::town {

void VisitorsScroller::SetData(const models::constants::TownDecoration& decoration, std::vector<core::actions::GetVisitors::VisitorEntry> data)
{
    _decoration = decoration;
    _data = std::move(data);
}

void VisitorsScroller::Refresh()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Refresh();
}

void VisitorsScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void VisitorsScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // With three entries, indices 0 to 2 are bound, while 3 or -1 hides its row.
    if (index < 0 || index >= static_cast<int>(_data.size()) || !_decoration) {
        row.GetGameObject().SetActive(false);
        return;
    }
    // A reused row may have been hidden by an earlier call.
    row.GetGameObject().SetActive(true);
    if (auto* entry = row.GetGameObject().GetComponent<VisitorEntry>()) {
        entry->SetData(*_decoration, _data[static_cast<std::size_t>(index)]);
        entry->RenderView();
    }
}

} // namespace vorlApp::town
