#pragma once

#include <memory>

#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindow.h"
#include "ui/windows/IGroupWindow.h"

namespace vorlApp::social {

class CreatePage;
class MyGroupPage;
class SearchPage;

// The fullscreen window "group": the group search, the founding of a group and the player's own
// group, one at a time. A player without a group, or one who was just shown another group, lands
// on the search page; everyone else on the own group.
class GroupPagesController final : public scene::ui::FullscreenWindow, public scene::ui::IGroupWindow {
public:
    static constexpr const char* TAG = "group";
    static constexpr const char* TYPE_NAME = "GroupPagesController";

    // Set in the layout (the builder wires them).
    engine::WeakRef<SearchPage> searchPage;
    engine::WeakRef<CreatePage> createPage;
    engine::WeakRef<MyGroupPage> myGroupPage;
    // The next showing of the own group page opens its war history too; cleared once used.
    bool gotoGroupWarsPage = false;

    // Opens the window on the own group's war history (the way back from a war's result).
    static void ShowGroupWars();

    // Another group on the search page.
    void ShowGroup(std::shared_ptr<const models::profiles::IGroupProfileable> group) override;
    void ShowSearch();
    void ShowMyGroup(bool showGroupWarsPage);

    void OnCloseClick();
    void OnShowSearchClick();
    // The create page for a player whose town has the lawyer; for any other the lawyer's hint.
    void OnShowCreateClick();
    void OnShowMyGroupClick(bool showGroupWarsPage);

protected:
    void OnEnable() override;

private:
    void ShowOnly(engine::Component* page);
};

} // namespace vorlApp::social
