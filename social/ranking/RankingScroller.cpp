/*
 * Feeds a recycling list from a vector of profiles: the scroll widget takes its size from the
 * vector, then asks for rows by index, and the row's entry component draws the profile.
 */
#include "social/ranking/RankingScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/ranking/ARankingEntry.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::social {

void RankingScroller::ToFirst()
{
    if (auto* scroll = GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 1});
}

void RankingScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void RankingScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // An index outside the data, as every index is with an empty list, hides the recycled row; a
    // later valid index shows it again.
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    if (auto* entry = row.GetGameObject().GetComponent<ARankingEntry>())
        entry->Show(_data[static_cast<std::size_t>(index)]);
}

} // namespace vorlApp::social
