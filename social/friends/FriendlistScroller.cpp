/*
 * Supplies the recycling friend grid with its rows. SetData turns the user's friends into a list
 * and a row count, Refresh restarts the scroll, and the scroll asks for the size and for each
 * row's content through the two callbacks.
 */
#include "social/friends/FriendlistScroller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/friends/FriendlistRowEntity.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::social {

void FriendlistScroller::SetData(std::shared_ptr<const models::User> user)
{
    _data.clear();
    // Each pointer shares ownership of the whole user while pointing at one friend inside it, so a
    // friend held by a cell keeps its user model alive.
    if (user)
        for (const models::User::Friend& friendProfile : user->friendList)
            _data.emplace_back(user, &friendProfile);
    const int cells = FriendlistRowEntity::CELLS;
    // Rounds up n friends plus the add-friend cell: 4 friends give 9 / 5 = 1 row, 5 give 10 / 5 =
    // 2, and none still give 1.
    _max = (static_cast<int>(_data.size()) + 1 + cells - 1) / cells;
}

void FriendlistScroller::Refresh()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 1});
}

void FriendlistScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_max);
}

void FriendlistScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    if (index < 0 || index >= _max) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    const int cells = FriendlistRowEntity::CELLS;
    // Shifted by one for the add-friend cell: with 12 friends row 0 gets (-1, 4), row 1 gets (4,
    // 9) and row 2 gets (9, 12).
    if (auto* entity = row.GetGameObject().GetComponent<FriendlistRowEntity>())
        entity->SetData(_data, cells * index - 1, std::min(cells * index + cells - 1, static_cast<int>(_data.size())));
}

} // namespace vorlApp::social
