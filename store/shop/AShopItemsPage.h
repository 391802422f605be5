#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "store/shop/AShopItem.h"

namespace vorlApp::store {

class Shop;

// A page of tiles bought with coins, built once from the rules catalogue there when it first
// opens; every tile follows the player's model while the page is open. When it opens and none of
// its tiles is selected, it clicks the one its kind prefers.
class AShopItemsPage : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> itemContainer;
    engine::WeakRef<Shop> shop;

    const std::vector<engine::WeakRef<AShopItem>>& shopItems() const { return _shopItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Build() = 0;
    // The tile to click when nothing is selected; the first tile unless the page prefers another.
    virtual AShopItem* Preferred() const;
    void Add(AShopItem& tile);

    std::vector<engine::WeakRef<AShopItem>> _shopItems;

private:
    void Preselect();

    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::store
