/*
 * Stands between the sorted quests and the infinite scroll on the same object: it gives the scroll
 * the list to size itself by and binds a quest to each row the scroll asks for.
 */
#include "progression/quests/QuestScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestEntry.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::progression {

void QuestScroller::Refresh()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Refresh();
}

void QuestScroller::ToFirst()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 1});
}

void QuestScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void QuestScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // Tested before the list is read; an empty list hides every row.
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        row.GetGameObject().SetActive(false);
        return;
    }
    if (auto* entry = row.GetGameObject().GetComponent<QuestEntry>())
        entry->SetData(_data[static_cast<std::size_t>(index)]);
    // A recycled row may have been hidden for an earlier index.
    row.GetGameObject().SetActive(true);
}

} // namespace vorlApp::progression
