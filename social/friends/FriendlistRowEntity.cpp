/*
 * Deals a range of friends out to the five cells of one grid row, hiding the cells left over and
 * showing the add-friend cell only in the first row.
 */
#include "social/friends/FriendlistRowEntity.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "social/friends/FriendlistItem.h"

namespace vorlApp::social {

void FriendlistRowEntity::SetData(const std::vector<std::shared_ptr<const models::User::Friend>>& friends, int startIndex, int endIndex)
{
    const bool first = startIndex == -1;
    if (engine::GameObject* add = addFriendButton.Get())
        add->SetActive(first);
    const int start = first ? 0 : startIndex;
    // The start must not exceed the number of friends, as clamp needs its lower bound no greater
    // than its upper. With 7 friends, (-1, 4) fills four cells and (4, 7) fills three.
    const int end = std::clamp(endIndex, start, static_cast<int>(friends.size()));
    const int filled = std::min(end - start, CELLS);
    for (int k = 0; k < CELLS; ++k) {
        FriendlistItem* cell = friendlistItems[static_cast<std::size_t>(k)].Get();
        if (!cell)
            continue;
        const bool shown = k < filled;
        cell->GetGameObject().SetActive(shown);
        if (shown)
            cell->SetData(friends[static_cast<std::size_t>(start + k)]);
    }
}

} // namespace vorlApp::social
