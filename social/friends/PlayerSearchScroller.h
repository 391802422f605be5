#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "models/profiles/IUserProfileable.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

// The player search's recycling rows over the players the last search found. A friend request's
// answer replaces the player it was sent for, wherever that player's row is by then; answers for
// an earlier search are dropped.
class PlayerSearchScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    using Profile = std::shared_ptr<const models::profiles::IUserProfileable>;

    // Starts a new result set (a new search or an empty one); returns its number.
    int SetData(std::vector<Profile> users);
    int Search() const { return _search; }
    void ToFirst();
    // The player `sentFor` of search `search` becomes `updated`; the rows showing it redraw.
    void Replace(int search, const models::profiles::IUserProfileable* sentFor, Profile updated);

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

    const std::vector<Profile>& Data() const { return _data; }

private:
    std::vector<Profile> _data;
    int _search = 0;
};

} // namespace vorlApp::social
