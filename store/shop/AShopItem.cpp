/*
 * Carries a tile's selection and its dealings with the shop window. Select() and Unselect() only
 * record the state and tint the highlight; a click passes the tile to ShowDetails(), and Refresh()
 * does so again, without the sound, if the tile is selected.
 */
#include "store/shop/AShopItem.h"

#include "engine/ui/Image.h"
#include "models/Localization.h"
#include "store/shop/Shop.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void AShopItem::Select()
{
    _selected = true;
    if (engine::Image* image = highlightImage.Get())
        image->SetColor(_selectedColor);
}

void AShopItem::Unselect()
{
    _selected = false;
    if (engine::Image* image = highlightImage.Get())
        image->SetColor(_defaultColor);
}

void AShopItem::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (Shop* window = shop.Get())
        window->ShowDetails(*this);
}

void AShopItem::Refresh()
{
    if (Shop* window = shop.Get(); window && _selected)
        window->ShowDetails(*this);
}

void AShopItem::OnDestroy()
{
    // Gives the shop the chance to drop its reference to this tile before the tile is gone.
    if (Shop* window = shop.Get())
        window->Forget(*this);
}

std::string AShopItem::GetButtonLabel() const
{
    return models::Localization::Get("buy");
}

} // namespace vorlApp::store
