/*
 * Fills the shop's detail pane from a tile and passes the buy button on to it. Show() remembers
 * the tile, asks it for its texts, icon and colour, and turns the pane on; OnBuyClick() then calls
 * Buy() on the tile shown last.
 */
#include "store/shop/ItemDetailView.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/shop/IShopItem.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void ItemDetailView::Show(IShopItem& item)
{
    _item = &item;
    if (engine::Text* text = description.Get())
        text->SetText(item.GetDescription());
    if (engine::Image* icon = iconImage.Get()) {
        models::Picture picture = item.GetIcon();
        // A tile without a picture turns the icon's object off; the sprite and label set earlier
        // are left as they were.
        icon->GetGameObject().SetActive(picture != nullptr);
        if (picture) {
            icon->SetSprite(picture);
            if (engine::Text* label = iconText.Get())
                label->SetText(item.GetIconLabel());
        }
    }
    if (engine::Text* text = buttonText.Get())
        text->SetText(item.GetButtonLabel());
    if (engine::Button* buy = button.Get()) {
        // The button is hidden, not greyed out, for a tile that cannot be bought.
        buy->GetGameObject().SetActive(item.IsBuyable());
        if (auto* image = buy->GetComponent<engine::Image>())
            image->SetColor(item.GetDetailButtonColor());
    }
    GetGameObject().SetActive(true);
    const std::string text = item.GetDescription();
    // Only the first line is logged: without a line break find() returns npos, and substr() then
    // takes the whole text.
    engine::Log::Info("shop: the detail pane shows \"" + text.substr(0, text.find('\n')) + "\"");
}

void ItemDetailView::Hide()
{
    GetGameObject().SetActive(false);
}

void ItemDetailView::OnBuyClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_item)
        _item->Buy();
}

} // namespace vorlApp::store
