#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

class IShopItem;

// The shop's pane with the selected tile's icon, description and buy button.
class ItemDetailView final : public engine::Component {
public:
    engine::WeakRef<engine::Image> iconImage;
    // Drawn over the icon (a bag count).
    engine::WeakRef<engine::Text> iconText;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::Text> buttonText;

    void Show(IShopItem& item);
    void Hide();
    void OnBuyClick();
    const IShopItem* item() const { return _item; }

protected:
    void OnDestroy() override { _item = nullptr; }

private:
    // The tiles live as long as the shop that owns this pane.
    IShopItem* _item = nullptr;
};

} // namespace vorlApp::store
