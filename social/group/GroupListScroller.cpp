/*
 * Supplies the group search's recycled rows from the stored answer. SetData only swaps the list,
 * so ToFirst has to follow for the rows to be bound to the new groups.
 */
#include "social/group/GroupListScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/group/GroupListEntry.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::social {

void GroupListScroller::SetData(std::vector<core::actions::SearchGroupInfo> data)
{
    _data = std::move(data);
}

void GroupListScroller::ToFirst()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 1});
}

void GroupListScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void GroupListScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // An index outside the list, as with any row of an empty answer, hides the row instead of
    // reading past the end.
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    if (auto* entry = row.GetGameObject().GetComponent<GroupListEntry>())
        entry->SetData(_data[static_cast<std::size_t>(index)]);
}

} // namespace vorlApp::social
