/*
 * Drives a coin tile through the states of its product: for sale, expired, waiting for the next
 * collection, or ready to collect. SetData stores the product and fills the badges, text and
 * colour; IsBuyable and IsCollectible then decide what the button looks like and what a click
 * does. A click on a buyable tile only selects it through Shop::ShowDetails, and the purchase
 * itself starts in Buy. When the countdown ends, it has the text and colour worked out again.
 */
#include "store/shop/ShopItemCoins.h"

#include <fmt/format.h>

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/PaymentRequests.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/payment/PaymentProductCollectionModel.h"
#include "models/payment/PaymentProductWithBagsModel.h"
#include "store/shop/AShopItem.h"
#include "store/shop/Shop.h"
#include "store/shop/ShopItemCoinsBag.h"
#include "store/shop/ShopItemCoinsBonus.h"
#include "store/shop/ShopItemCoinsDuration.h"
#include "store/shop/ShopItemCoinsLabel.h"
#include "store/shop/ShopItemCoinsLoading.h"
#include "ui/GameController.h"
#include "ui/ResourceHolder.h"
#include "ui/payment/IPaymentController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void ShopItemCoins::SetData(Product product)
{
    if (!product)
        return;
    _product = std::move(product);
    // A running countdown belongs to the previous product, and SetButtonText leaves the timer
    // alone on its early returns, so it has to be stopped here.
    _timer.Reset();
    if (engine::Text* title = titleText.Get())
        title->SetText(models::Localization::Get("coin_value", {"coins", _product->GetCoins()}));
    if (ShopItemCoinsBonus* badge = bonus.Get())
        badge->SetData(*_product);
    if (ShopItemCoinsLabel* badge = label.Get())
        badge->SetData(*_product);
    if (ShopItemCoinsBag* badge = bag.Get())
        badge->SetData(*_product);
    if (ShopItemCoinsDuration* badge = duration.Get())
        badge->SetData(*_product);
    SetButtonText();
    SetButtonColor();
    if (engine::Button* own = button.Get())
        own->SetInteractable(true);
    // Assigning replaces the handler of the previous product. The icon is captured by value, so
    // the handler does not read _product later.
    _backgroundLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([this, icon = _product->GetIconID()](scene::ui::ResourceHolder& holder) {
        if (engine::Image* image = background.Get())
            image->SetSprite(holder.paymentBgCoinsNamed[icon]);
    });
    // The detail pane still describes the old product, so a selected tile has itself shown again.
    if (_selected)
        if (Shop* window = shop.Get())
            window->ShowDetails(*this);
}

void ShopItemCoins::SetButtonText()
{
    engine::Text* text = buttonText.Get();
    if (!text || !_product)
        return;
    const auto* collection = _product->GetCollectionProduct();
    if (!collection || !collection->IsBought()) {
        text->SetText(_product->GetLocalizedPrice());
        return;
    }
    if (IsCollectible()) {
        text->SetText(engine::Culture::Current().ToUpper(models::Localization::Get("collect")));
        return;
    }
    _timer.Reset();
    // A bought collection without its next time has nothing to count down to.
    if (!collection->dtNextCollection) {
        text->SetText("");
        return;
    }
    text->SetText(core::Utilities::FormatTime(*collection->dtNextCollection - App::ServerNow()));
    // The callbacks look the tile up on each call instead of capturing this, so a tile that is
    // gone is skipped.
    engine::WeakRef<ShopItemCoins> self = this;
    _timer = core::TimerController::RegisterTimer(*collection->dtNextCollection,
        [self](double remaining) {
            ShopItemCoins* tile = self.Get();
            engine::Text* shown = tile ? tile->buttonText.Get() : nullptr;
            const std::string now = core::Utilities::FormatTime(remaining);
            if (shown && shown->GetText() != now)
                shown->SetText(now);
        },
        1,
        [self] {
            // Works out both afresh, so a collection that has become ready turns gold and reads
            // "collect".
            if (ShopItemCoins* tile = self.Get()) {
                tile->SetButtonColor();
                tile->SetButtonText();
            }
        });
}

void ShopItemCoins::SetButtonColor()
{
    engine::Image* image = buttonBackground.Get();
    if (!image)
        return;
    // The order counts: a bought collection is not buyable, so testing that first would paint one
    // that is ready to collect as disabled. The selection colour comes late and so shows on
    // buyable tiles only.
    if (IsCollectible())
        image->SetColor(AShopItem::SELECTION_GOLD);
    else if (!IsBuyable())
        image->SetColor(AShopItem::DISABLED_COLOR);
    else if (_selected)
        image->SetColor(AShopItem::SELECTION_GREEN);
    else
        image->SetColor(AShopItem::DEFAULT_COLOR);
}

bool ShopItemCoins::IsCollectible() const
{
    const auto* collection = _product ? _product->GetCollectionProduct() : nullptr;
    return collection && collection->IsCollectible();
}

bool ShopItemCoins::IsBuyable() const
{
    if (!_product)
        return false;
    // For a collection only the purchase counts, and the expiry is not looked at. Any other
    // product with exactly zero time left counts as expired.
    if (const auto* collection = _product->GetCollectionProduct())
        return !collection->IsBought();
    const auto expire = _product->GetExpire();
    return !expire || *expire - App::ServerNow() > engine::TimeSpan::zero();
}

models::Picture ShopItemCoins::GetIcon() const
{
    // One bag gives the single picture, two or more the multi one, and a product without bags the
    // coin.
    if (const auto* bags = _product ? _product->GetBagProduct() : nullptr)
        return bags->bagNum >= 2 ? bagMultiIcon : bagSingleIcon;
    return coinIcon;
}

std::string ShopItemCoins::GetIconLabel() const
{
    if (const auto* bags = _product ? _product->GetBagProduct() : nullptr)
        return "+ " + std::to_string(bags->bagNum) + "X";
    return {};
}

std::string ShopItemCoins::GetDescription() const
{
    using models::Localization;
    if (!_product)
        return {};
    std::string text;
    if (const auto* bags = _product->GetBagProduct()) {
        text = Localization::Get("bagDetailsLabel", {"coins", _product->GetCoins(), "bags", bags->bagNum});
        for (const auto& entry : bags->products)
            text += "\n" + entry.ToLocalizedString();
    } else if (const auto* collection = _product->GetCollectionProduct()) {
        // The duration is in seconds: 604800 / 86400 gives 7 days.
        text = Localization::Get("shop_collection_description", {"coinsInstant", collection->coinsInstant,
            "coinsPerCollect", collection->coinsPerCollect, "days", collection->duration / 86400});
    } else {
        text = Localization::Get("shop_product_description", {"coins", _product->GetCoins()});
        // A bonus equal to the threshold adds no line; it has to be above it.
        if (_product->GetBonus() > ShopItemCoinsBonus::BONUS_DISPLAY_PERCENT)
            text += "\n" + Localization::Get("shop_product_bonus_description", {"bonus", _product->GetBonus()});
    }
    return text;
}

std::string ShopItemCoins::GetButtonLabel() const
{
    return models::Localization::Get("buy");
}

engine::Color ShopItemCoins::GetDetailButtonColor() const
{
    return AShopItem::SELECTION_GREEN;
}

void ShopItemCoins::Select()
{
    _selected = true;
    SetButtonColor();
}

void ShopItemCoins::Unselect()
{
    _selected = false;
    SetButtonColor();
}

void ShopItemCoins::OnClick()
{
    Shop* window = shop.Get();
    if (IsBuyable()) {
        scene::sound::Sound::BUTTON.Play();
        if (window)
            window->ShowDetails(*this);
        return;
    }
    // After collecting, control runs on to HideDetails, as it does for a tile that can be neither
    // bought nor collected. IsCollectible is true only with a product, so _product is set here.
    if (IsCollectible()) {
        scene::sound::Sound::BUTTON.Play();
        engine::Log::Info(fmt::format("shop: collects {}", _product->GetProductID()));
        auto request = std::make_shared<core::actions::CollectCollection>(_product->GetProductID());
        if (engine::Button* own = button.Get())
            request->SetButton(*own);
        request->Run();
    }
    if (window)
        window->HideDetails();
}

void ShopItemCoins::Buy()
{
    // Checked again because an offer can expire between the selection and the purchase.
    if (IsBuyable()) {
        scene::sound::Sound::BUTTON.Play();
        if (scene::GameController* root = scene::GameController::Instance(); root && root->payment)
            root->payment->PurchaseProduct(_product);
        else
            engine::Log::Warning("shop: there is no payment controller to buy " + _product->GetProductID() + " with");
        if (ShopItemCoinsLoading* cover = loading.Get())
            cover->Show();
    }
    if (Shop* window = shop.Get())
        window->HideDetails();
}

void ShopItemCoins::Refresh()
{
    // Limited to the selected tile, because ShowDetails would otherwise move the selection to
    // whichever tile is refreshed.
    if (Shop* window = shop.Get(); window && _selected)
        window->ShowDetails(*this);
}

void ShopItemCoins::OnEnable()
{
    if (ShopItemCoinsLoading* cover = loading.Get())
        cover->HideIfIdle();
}

void ShopItemCoins::OnDisable()
{
    // Stops the countdown; a new one starts when SetButtonText runs again, as it does from
    // SetData.
    _timer.Reset();
}

void ShopItemCoins::OnDestroy()
{
    // The Shop holds a plain pointer to the active tile, which would dangle once the tile is
    // destroyed.
    if (Shop* window = shop.Get())
        window->Forget(*this);
}

} // namespace vorlApp::store
