/*
 * Draws the tile of a timed item and sends the request to buy it. Init stores the item and writes
 * what is fixed, then leaves the user's remaining time to UpdateState. Buy asks for the purchase
 * and refreshes the tile from the result callback. The countdown runs until the next UpdateState
 * or until the tile is disabled.
 */
#include "store/shop/ShopItemDuration.h"

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/ShopItemRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void ShopItemDuration::Init(DurationItemModel item)
{
    _item = std::move(item);
    if (engine::Image* image = icon.Get())
        image->SetSprite(_item->icon());
    if (engine::Text* text = itemName.Get())
        text->SetText(_item->name());
    if (engine::Text* text = price.Get())
        text->SetText(std::to_string(_item->price()));
    if (engine::Text* text = duration.Get())
        text->SetText(core::Utilities::FormatTime(static_cast<double>(_item->duration())));
    UpdateState();
}

void ShopItemDuration::UpdateState()
{
    // The reset precedes the early returns, so an item the user no longer has stops counting down.
    _timer.Reset();
    engine::Text* text = endDuration.Get();
    if (!_item || !text)
        return;
    auto user = models::Models::user();
    // Without a user this yields a default-constructed iterator. The test below checks user first,
    // so that iterator is neither compared nor dereferenced.
    auto end = user ? user->durationItems.find(_item->type()) : decltype(user->durationItems.end()){};
    if (!user || end == user->durationItems.end()) {
        text->GetGameObject().SetActive(false);
        return;
    }
    text->SetText(core::Utilities::FormatTime(end->second - App::ServerNow()));
    text->GetGameObject().SetActive(true);
    // The timer callback needs only the text, so it holds that weakly and not the tile.
    engine::WeakRef<engine::Text> label = text;
    _timer = core::TimerController::RegisterTimer(end->second, [label](double remaining) {
        if (engine::Text* shown = label.Get())
            shown->SetText(core::Utilities::FormatTime(remaining));
    }, 1);
}

void ShopItemDuration::Buy()
{
    if (!_item)
        return;
    scene::sound::Sound::BUTTON.Play();
    // The tile may be gone when the result arrives; the weak reference then turns the callback
    // into a no-op.
    engine::WeakRef<ShopItemDuration> self = this;
    std::make_shared<core::actions::BuyDurationItem>(_item->type())->Run([self](const core::actions::DefaultResult&) {
        if (ShopItemDuration* tile = self.Get())
            tile->Refresh();
    });
}

} // namespace vorlApp::store
