#pragma once

#include <optional>

#include "store/shop/AShopItem.h"
#include "store/shop/SkinItemModel.h"

namespace engine {
class Text;
}

namespace vorlApp::store {

// A unit skin: bought, then switched on; the tile shows its three effects, a missing or zero one
// as a grey "--".
class ShopItemSkin final : public AShopItem {
public:
    static constexpr engine::Color ACTIVE_TEXT = Rgba(235, 235, 235);
    static constexpr engine::Color INACTIVE_TEXT = Rgba(157, 157, 157);

    engine::WeakRef<engine::Image> image;
    // The activate and buy buttons' images, and the marker of the skin in use.
    engine::WeakRef<engine::Image> activate;
    engine::WeakRef<engine::GameObject> active;
    engine::WeakRef<engine::Image> buy;
    engine::WeakRef<engine::Text> buyCaption;
    engine::WeakRef<engine::Image> powerImage;
    engine::WeakRef<engine::Image> healthImage;
    engine::WeakRef<engine::Image> medEvacImage;
    engine::WeakRef<engine::Text> powerValue;
    engine::WeakRef<engine::Text> healthValue;
    engine::WeakRef<engine::Text> medEvacValue;

    void Init(SkinItemModel item);
    void UpdateState() override;

    bool IsBuyable() const override { return _item && _item->state() != SkinItemState::ACTIVE; }
    void Buy() override;
    models::Picture GetIcon() const override { return _item ? _item->image() : nullptr; }
    std::string GetDescription() const override { return _item ? _item->description() : std::string(); }
    std::string GetButtonLabel() const override;
    engine::Color GetDetailButtonColor() const override;

private:
    void SetEffect(const char* key, engine::Image* icon, engine::Text* value);

    std::optional<SkinItemModel> _item;
};

} // namespace vorlApp::store
