#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "store/shop/ShopColors.h"
#include "ui/payment/AShop.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::store {

class IShopItem;
class ItemDetailView;

// The fullscreen window "shop": tab buttons, one page visible at a time (each tagged with its
// page tag), the player's coins and the detail pane of the selected tile. At most one tile of the
// whole shop is selected; switching pages hides the pane and keeps the selection until the new
// page selects its own. Hiding the window forgets the page, so the next ShowPage runs in full.
class Shop final : public scene::ui::AShop {
public:
    static constexpr const char* COINS_PAGE = "shop_coins";
    static constexpr const char* ITEMS_PAGE = "shop_items";
    static constexpr const char* PREMIUM_PAGE = "shop_premium";
    static constexpr const char* SKINS_PAGE = "shop_skins";

    static constexpr engine::Color ACTIVE_BG_COLOR = Rgba(40, 80, 100);
    static constexpr engine::Color INACTIVE_BG_COLOR = Rgba(0, 0, 0);
    static constexpr engine::Color HIGHLIGHT_BG_COLOR = Rgba(126, 126, 126);
    static constexpr engine::Color PRESSED_BG_COLOR = Rgba(100, 199, 244);

    // Children: the tab buttons, each tagged with its page's tag.
    engine::WeakRef<engine::GameObject> tabs;
    // Children: the pages, tagged with their page tags.
    engine::WeakRef<engine::GameObject> pages;
    engine::WeakRef<engine::GameObject> borders;
    engine::WeakRef<ItemDetailView> detailView;
    engine::WeakRef<engine::Text> userCoins;

    // A tag of no page leaves every page hidden; the tag of the page shown changes nothing.
    void ShowPage(const std::string& pageTag) override;
    void ShowDetails(IShopItem& item);
    void HideDetails();
    void OnTabClick(const std::string& pageTag);
    void OnCloseClick();
    void OnItemClick(IShopItem& item);
    // From the show and hide animations: the window stays on only for "ShopFadeIn".
    void MaybeHide(const std::string& animationState);

    const std::string& activePage() const { return _activePage; }
    IShopItem* activeItem() const { return _activeItem; }
    // A tile that goes away is forgotten.
    void Forget(const IShopItem& item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IShopItem* _activeItem = nullptr;
    std::string _activePage;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::store
