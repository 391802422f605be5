#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "store/shop/IShopItem.h"
#include "store/shop/ShopColors.h"

namespace engine {
class Image;
}

namespace vorlApp::store {

class Shop;

// A tile bought with coins on the game server (duration items, premium items, skins): its
// selection tints its highlight image, a click shows it in the shop's detail pane.
class AShopItem : public engine::Component, public IShopItem {
public:
    static constexpr engine::Color SELECTION_GREEN = Rgba(0, 170, 61);
    static constexpr engine::Color SELECTION_GOLD = Rgba(222, 136, 0);
    static constexpr engine::Color SELECTION_BLUE = Rgba(0, 173, 239);
    static constexpr engine::Color DEFAULT_COLOR = Rgba(255, 255, 255);
    static constexpr engine::Color DISABLED_COLOR = Rgba(154, 154, 154);

    engine::WeakRef<engine::Image> highlightImage;
    engine::WeakRef<Shop> shop;

    void Select() override;
    void Unselect() override;
    void OnClick() override;
    void Refresh() override;
    bool IsSelected() const override { return _selected; }
    std::string GetIconLabel() const override { return {}; }
    std::string GetButtonLabel() const override;
    engine::Color GetDetailButtonColor() const override { return SELECTION_GREEN; }

    // Called by the page on every change of the player's model.
    virtual void UpdateState() = 0;

protected:
    void OnDestroy() override;

    engine::Color _selectedColor = SELECTION_GREEN;
    engine::Color _defaultColor = DEFAULT_COLOR;
    bool _selected = false;
};

} // namespace vorlApp::store
