/*
 * Holds the players found by the latest search and feeds them to the recycled rows of an infinite
 * scroll. SetData swaps the list and raises the search number; the scroll then asks for the size
 * and binds each row by index. A late friend answer comes back through Replace with the number and
 * the player pointer it was sent with, and both must still match before the list and its visible
 * rows change.
 */
#include "social/friends/PlayerSearchScroller.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/friends/PlayerSearchResultEntry.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::social {

int PlayerSearchScroller::SetData(std::vector<Profile> users)
{
    _data = std::move(users);
    // The scroll view holding the rows.
    if (engine::GameObject* view = GetGameObject().Parent())
        view->SetActive(!_data.empty());
    // Raising the number makes requests still under way for the old list stale: one sent under 4
    // no longer matches once this returns 5.
    return ++_search;
}

void PlayerSearchScroller::ToFirst()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 1});
}

void PlayerSearchScroller::Replace(int search, const models::profiles::IUserProfileable* sentFor, Profile updated)
{
    if (search != _search) {
        core::Debug::Log("friends: the answer for a player of an earlier search is dropped");
        return;
    }
    if (!updated)
        return;
    for (std::size_t i = 0; i < _data.size(); ++i) {
        // The player is found by pointer, not by index or id, and `sentFor` is only compared,
        // never dereferenced.
        if (_data[i].get() != sentFor)
            continue;
        _data[i] = updated;
        engine::Log::Info("friends: player " + std::to_string(updated->userID()) + " is now " + updated->friendStatus());
        // Hidden recycled rows may still hold the old profile; they are skipped because
        // OnUpdateItem binds them from the list when they are used again.
        for (engine::GameObject& row : GetGameObject().Children())
            if (auto* entry = row.GetComponent<PlayerSearchResultEntry>(); entry && row.ActiveSelf() && entry->Profile().get() == sentFor)
                entry->Init(*this, static_cast<int>(i));
        return;
    }
}

void PlayerSearchScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void PlayerSearchScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    if (auto* entry = row.GetGameObject().GetComponent<PlayerSearchResultEntry>())
        entry->Init(*this, index);
}

} // namespace vorlApp::social
