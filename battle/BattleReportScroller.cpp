/*
 * Feeds the stored battle entries to a recycling list: the vector gives the scroll its size, and
 * each row index is bound to the entry with the same index.
 */
#include "battle/BattleReportScroller.h"

#include "battle/BattleEntry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/InfiniteScroll.h"

namespace battle {

void BattleReportScroller::Refresh()
{
    if (auto* scroll = GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 1});
}

void BattleReportScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void BattleReportScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // Rows are reused, so with 3 entries a row sent to index 3 is switched off, and one coming
    // back to 2 is switched on again.
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    if (auto* entry = row.GetGameObject().GetComponent<BattleEntry>())
        entry->SetData(_data[static_cast<std::size_t>(index)]);
}

} // namespace battle
