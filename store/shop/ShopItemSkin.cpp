/*
 * Draws a skin's picture, effects and buttons, and sends the request that fits its state. Init
 * needs to store the item first, because SetEffect reads the effects from it. UpdateState then
 * shows the control for the current state and tells the base tile which image and colours to
 * highlight. Buy serves both steps, buying and activating, and the button label and colour follow
 * the same distinction.
 */
#include "store/shop/ShopItemSkin.h"

#include "core/actions/ShopItemRequests.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void ShopItemSkin::Init(SkinItemModel item)
{
    _item = std::move(item);
    if (engine::Image* picture = image.Get())
        picture->SetSprite(_item->image());
    SetEffect("power.all", powerImage.Get(), powerValue.Get());
    SetEffect("health.all", healthImage.Get(), healthValue.Get());
    SetEffect("medEvac", medEvacImage.Get(), medEvacValue.Get());
    UpdateState();
}

// Requires _item to be set; it is dereferenced unchecked. Either widget may be null and is then
// skipped.
void ShopItemSkin::SetEffect(const char* key, engine::Image* icon, engine::Text* value)
{
    const double* found = _item->effects().Find(std::string(key));
    // A key missing from the effects counts as 0, and the test below sends zero and negative
    // values alike to the grey branch.
    const double v = found ? *found : 0;
    if (v > 0) {
        // Clearing the material undoes the greyscale that an earlier item may have left on the
        // icon.
        if (icon)
            icon->SetMaterial(nullptr);
        if (value) {
            // Effects are stored in whole percent, while the "P0" format multiplies by 100: 15
            // becomes 0.15 and is written as 15 percent with a plus in front.
            value->SetText("+" + engine::Culture::Current().FormatNumber(v * 0.01, "P0"));
            value->SetColor(ACTIVE_TEXT);
        }
    } else {
        if (icon)
            icon->SetMaterial(engine::UiMaterial::Greyscale());
        if (value) {
            value->SetText("--");
            value->SetColor(INACTIVE_TEXT);
        }
    }
}

void ShopItemSkin::UpdateState()
{
    if (!_item)
        return;
    const SkinItemState state = _item->state();
    // The three controls exclude one another: the marker for ACTIVE, the activate button for
    // BOUGHT, the buy button for NOT_BOUGHT.
    if (engine::GameObject* marker = active.Get())
        marker->SetActive(state == SkinItemState::ACTIVE);
    if (engine::Image* button = activate.Get())
        button->GetGameObject().SetActive(state == SkinItemState::BOUGHT);
    if (engine::Image* button = buy.Get())
        button->GetGameObject().SetActive(state == SkinItemState::NOT_BOUGHT);
    if (engine::Text* caption = buyCaption.Get())
        caption->SetText(engine::Culture::Current().FormatNumber(_item->price(), "N0"));
    // The new colours show from the next selection or unselection on.
    if (state == SkinItemState::BOUGHT) {
        // The highlight has to move to the button that is visible in this state; a bought skin has
        // its buy button hidden.
        highlightImage = activate.Get();
        _defaultColor = SELECTION_BLUE;
    } else {
        highlightImage = buy.Get();
        _defaultColor = DEFAULT_COLOR;
    }
    _selectedColor = SELECTION_GREEN;
}

void ShopItemSkin::Buy()
{
    if (!IsBuyable())
        return;
    scene::sound::Sound::BUTTON.Play();
    engine::WeakRef<ShopItemSkin> self = this;
    auto refresh = [self](const core::actions::DefaultResult&) {
        if (ShopItemSkin* tile = self.Get())
            tile->Refresh();
    };
    // IsBuyable has ruled out ACTIVE and an empty item, so the other branch means NOT_BOUGHT. The
    // state is read at the click, so the same tile first buys and later activates.
    if (_item->state() == SkinItemState::BOUGHT)
        std::make_shared<core::actions::ActivateSkinItem>(_item->type())->Run(refresh);
    else
        std::make_shared<core::actions::BuySkinItem>(_item->type())->Run(refresh);
}

std::string ShopItemSkin::GetButtonLabel() const
{
    return _item && _item->state() == SkinItemState::BOUGHT ? models::Localization::Get("shop.skin.activate") : AShopItem::GetButtonLabel();
}

engine::Color ShopItemSkin::GetDetailButtonColor() const
{
    return _item && _item->state() == SkinItemState::BOUGHT ? SELECTION_BLUE : SELECTION_GREEN;
}

} // namespace vorlApp::store
