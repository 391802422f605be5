/*
 * Fills or empties one place of the cart and reports whether that changed anything. SetItem keeps
 * its own copy of the item, sets the price at once and leaves the icon to the resource event;
 * OnRemoveClick hands the kept copy back to the editor.
 */
#include "progression/profile/CartItemController.h"

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/profile/AvatarPageController.h"
#include "town/PageParts.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

using town::PageParts;

bool CartItemController::SetItem(const std::optional<models::constants::AvatarItem>& item)
{
    if (!item) {
        if (!_item)
            return false;
        _item.reset();
        _loaded = {};
        GetGameObject().SetActive(false);
        return true;
    }
    // The id alone decides: the same item set again keeps its icon request and shown price.
    if (_item && _item->id == item->id)
        return false;
    _item = item;
    const int id = item->id;
    engine::WeakRef<engine::Image> picture(icon.Get());
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([picture, id](scene::ui::ResourceHolder& resources) {
        if (engine::Image* image = picture.Get())
            image->SetSprite(resources.avatarIconsNamed.Item(id));
    });
    const int price = item->GetUserPrice();
    // A price of 0 hides both the coin and the number.
    PageParts::SetActive(coinIcon.Get(), price > 0);
    if (engine::Text* text = coinValue.Get()) {
        PageParts::SetActive(&text->GetGameObject(), price > 0);
        PageParts::SetText(text, engine::Culture::Current().FormatNumber(price, "N0"));
    }
    GetGameObject().SetActive(true);
    return true;
}

void CartItemController::OnRemoveClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Selecting the item again is how it is taken off; the editor's DeactivateItem makes the same
    // call.
    if (_editor && _item)
        _editor->SelectItem(*_item);
}

} // namespace vorlApp::progression
