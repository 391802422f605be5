/*
 * Feeds an infinite scroll list with transport entries. SetData only stores them; the rows change
 * when ToFirst or Refresh makes the list on the same object bind again, so call one of them
 * afterwards.
 */
#include "map/TransportScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "map/TransportEntry.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::map {

void TransportScroller::SetData(std::vector<core::actions::GetTransports::TransportEntry> entries, const std::string& ware)
{
    _data = std::move(entries);
    _type = ware;
}

void TransportScroller::ToFirst()
{
    if (auto* list = GetComponent<scene::ui::InfiniteScroll>())
        list->Restart({0, 1});
}

void TransportScroller::Refresh()
{
    if (auto* list = GetComponent<scene::ui::InfiniteScroll>())
        list->Refresh();
}

void TransportScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void TransportScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // With five entries, rows for index -1 or 5 are hidden, and a row that returns to 0 to 4 is
    // shown again.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < _data.size();
    row.GetGameObject().SetActive(inside);
    if (!inside)
        return;
    if (auto* entry = row.GetComponent<TransportEntry>())
        entry->SetData(_data[static_cast<std::size_t>(index)], _type);
}

} // namespace vorlApp::map
