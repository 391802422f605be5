/*
 * Feeds a recycling list with achievements, two to a row. SetData stores the list and derives the
 * row count, which the scroll receives on setup; for each row the scroll then asks for, the
 * matching pair is looked up and handed to the row's component.
 */
#include "progression/profile/AchievementScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/profile/AchievementRowEntity.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::progression {

void AchievementScroller::SetData(std::vector<models::constants::Achievement> data)
{
    _data = std::move(data);
    // Rounds up so an odd last achievement gets its own row: 5 entries make 3 rows, 0 make none.
    _max = static_cast<int>((_data.size() + 1) / 2);
}

void AchievementScroller::Refresh()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Refresh();
}

void AchievementScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_max);
}

void AchievementScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    if (index < 0 || index >= _max) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    // Row 2 of 5 achievements starts at index 4; index 5 is past the end, so the right pointer is
    // null.
    const std::size_t first = 2 * static_cast<std::size_t>(index);
    const auto* left = first < _data.size() ? &_data[first] : nullptr;
    const auto* right = first + 1 < _data.size() ? &_data[first + 1] : nullptr;
    if (auto* entity = row.GetGameObject().GetComponent<AchievementRowEntity>())
        entity->SetData(left, right);
}

} // namespace vorlApp::progression
