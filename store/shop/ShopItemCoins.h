/*
 * A scene component that is also an IShopItem, so the Shop can select it and the detail pane can
 * show it without knowing about coins. BuildCoinTile fills the public references and icons, and
 * SetData supplies the product that the other methods read. The references are weak and checked
 * before use, so a tile may lack some of its parts.
 */
#pragma once

#include <memory>
#include <string>

#include "core/TimerHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/event/Subscription.h"
#include "store/shop/IShopItem.h"
#include "ui/payment/IKelmPaymentProductModel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

class Shop;
class ShopItemCoinsBag;
class ShopItemCoinsBonus;
class ShopItemCoinsDuration;
class ShopItemCoinsLabel;
class ShopItemCoinsLoading;

// A coin product of the store, or a coin collection: bought through the payment controller, or,
// once bought, collected day by day with "collectCollection". Its button shows the price, the
// time until the next collection, or "collect".
class ShopItemCoins final : public engine::Component, public IShopItem {
public:
    using Product = std::shared_ptr<const scene::ui::IKelmPaymentProductModel>;

    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::Button> button;
    // The image that SetButtonColor tints; it sits on the same object as the button.
    engine::WeakRef<engine::Image> buttonBackground;
    engine::WeakRef<engine::Text> buttonText;
    engine::WeakRef<ShopItemCoinsBonus> bonus;
    engine::WeakRef<ShopItemCoinsLabel> label;
    engine::WeakRef<ShopItemCoinsBag> bag;
    engine::WeakRef<ShopItemCoinsDuration> duration;
    engine::WeakRef<ShopItemCoinsLoading> loading;
    models::Picture coinIcon;
    models::Picture bagSingleIcon;
    models::Picture bagMultiIcon;
    engine::WeakRef<Shop> shop;

    // A null product is ignored, and the tile keeps what it had.
    void SetData(Product product);
    const Product& product() const { return _product; }
    bool IsCollectible() const;

    bool IsBuyable() const override;
    void Buy() override;
    models::Picture GetIcon() const override;
    std::string GetIconLabel() const override;
    std::string GetDescription() const override;
    std::string GetButtonLabel() const override;
    engine::Color GetDetailButtonColor() const override;
    void Select() override;
    void Unselect() override;
    void OnClick() override;
    void Refresh() override;
    bool IsSelected() const override { return _selected; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetButtonText();
    void SetButtonColor();

    // Null until the first SetData; until then the tile is neither buyable nor collectible.
    Product _product;
    core::TimerHandle _timer;
    // Held as a member because its handler captures this tile.
    engine::Subscription _backgroundLoaded;
    // Changed only by Select and Unselect, which the Shop calls.
    bool _selected = false;
};

} // namespace vorlApp::store
