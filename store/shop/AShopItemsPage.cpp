/*
 * Builds its tiles once on waking and keeps weak references to them. While enabled, it passes user
 * changes on to the tiles that still exist; on opening, it clicks the preferred tile unless one is
 * already selected.
 */
#include "store/shop/AShopItemsPage.h"

#include "models/User.h"
#include "store/shop/Shop.h"

namespace vorlApp::store {

void AShopItemsPage::Awake()
{
    Build();
}

void AShopItemsPage::Add(AShopItem& tile)
{
    // The tile takes the shop as it is at this moment, so the page's own reference must be set
    // before tiles are added.
    tile.shop = shop.Get();
    _shopItems.emplace_back(&tile);
}

void AShopItemsPage::OnEnable()
{
    _userChanged = models::User::Changed.Add([this] {
        for (const auto& each : _shopItems)
            if (AShopItem* tile = each.Get())
                tile->UpdateState();
    });
    Preselect();
}

void AShopItemsPage::OnDisable()
{
    _userChanged.Reset();
}

AShopItem* AShopItemsPage::Preferred() const
{
    for (const auto& each : _shopItems)
        if (AShopItem* tile = each.Get())
            return tile;
    return nullptr;
}

void AShopItemsPage::Preselect()
{
    for (const auto& each : _shopItems)
        if (AShopItem* tile = each.Get(); tile && tile->IsSelected())
            return;
    if (AShopItem* tile = Preferred())
        tile->OnClick();
}

} // namespace vorlApp::store
