/*
 * Draws the tile of an item that is owned or not, and sends the request to buy it. Init writes the
 * fixed parts once, while UpdateState switches between the price and the active mark. Buy
 * refreshes the tile from the result callback, if the tile still exists.
 */
#include "store/shop/ShopItemPremium.h"

#include "core/actions/ShopItemRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void ShopItemPremium::Init(PremiumItemModel item)
{
    _item = std::move(item);
    if (engine::Image* image = icon.Get())
        image->SetSprite(_item->icon());
    if (engine::Text* text = itemName.Get())
        text->SetText(_item->name());
    if (engine::Text* text = price.Get())
        text->SetText(std::to_string(_item->price()));
    UpdateState();
}

void ShopItemPremium::UpdateState()
{
    // A tile without an item counts as not owned and shows its price container.
    const bool owned = _item && _item->isActive();
    if (engine::GameObject* container = priceContainer.Get())
        container->SetActive(!owned);
    if (engine::GameObject* active = txtActive.Get())
        active->SetActive(owned);
}

void ShopItemPremium::Buy()
{
    // IsBuyable is false both without an item and for an owned one, so past this point _item holds
    // a value and a click on an owned item sends nothing.
    if (!IsBuyable())
        return;
    scene::sound::Sound::BUTTON.Play();
    engine::WeakRef<ShopItemPremium> self = this;
    std::make_shared<core::actions::BuyPremiumItem>(_item->type())->Run([self](const core::actions::DefaultResult&) {
        if (ShopItemPremium* tile = self.Get())
            tile->Refresh();
    });
}

} // namespace vorlApp::store
