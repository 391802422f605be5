/*
 * Draws one decoration and turns its clicks into requests. Init supplies the catalogue entry, and
 * Refresh then picks one of two looks, for sale or owned, from the player's decoration inventory.
 * The click handlers check the state again, send a request through TownRequests and change nothing
 * on screen themselves. The new look comes with the next change of town or player, which calls
 * Refresh while the item is enabled.
 */
#include "town/DecorationItem.h"

#include "core/BuyAndStart.h"
#include "core/actions/TownRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "town/CoinPurchase.h"
#include "town/PageParts.h"
#include "town/TownRequests.h"
#include "town/units/VisitorsPage.h"
#include "ui/Build.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace vorlApp::town {
namespace {

using models::Localization;
using models::Models;

// Null-safe test for a button that can be seen. The handlers need it because they can also be
// reached through OnClick or a direct call, not just by a tap on the button itself.
template<class C>
bool ActiveAndEnabled(C* component)
{
    return component && component->GetGameObject().ActiveInHierarchy();
}

} // namespace

// Until this has run, Refresh and the button handlers return at once, so change events that arrive
// earlier do no harm to the empty `_item`.
void DecorationItem::Init(const models::constants::TownDecoration& item)
{
    _item = item;
    _init = true;
    Refresh();
}

void DecorationItem::OnEnable()
{
    _townChanged = models::Town::Changed.Add([this] { Refresh(); });
    _userChanged = models::User::Changed.Add([this] { Refresh(); });
}

void DecorationItem::OnDisable()
{
    _townChanged.Reset();
    _userChanged.Reset();
}

// Being listed in the inventory is what counts, whatever the flag: an entry {7, false} means that
// decoration 7 is owned but hidden.
bool DecorationItem::Owned() const
{
    auto user = Models::user();
    return user && _item && user->townDecorationInventory.find(_item->id) != user->townDecorationInventory.end();
}

// The flag stored with the entry tells whether an owned decoration is on display. A missing
// player, item or entry counts as not shown.
bool DecorationItem::Shown() const
{
    auto user = Models::user();
    if (!user || !_item)
        return false;
    auto found = user->townDecorationInventory.find(_item->id);
    return found != user->townDecorationInventory.end() && found->second;
}

void DecorationItem::Refresh()
{
    if (!_init)
        return;
    if (auto* title = titleText.Get())
        title->SetText(_item->GetName());
    // Asked for only while no subscription is held, so repeated redraws do not request the picture
    // again. The callback looks the view up when the picture arrives, as the view may be gone by
    // then.
    if (!_picture)
        _picture = models::PictureRegistry::PictureById("decorationImagesNamed", _item->id, [this](const models::Picture& picture) {
            if (auto* view = image.Get())
                view->SetSprite(picture);
        });
    // Both branches set the same four objects, so nothing of the other look remains when ownership
    // changes.
    if (Owned()) {
        const bool shown = Shown();
        PageParts::SetActive(costsContainer.Get(), false);
        PageParts::SetActive(btnUpgrade.Get(), false);
        PageParts::SetActive(btnActivate.Get(), true);
        PageParts::SetActive(btnVisitors.Get(), true);
        if (auto* picture = btnActivateImage.Get()) {
            engine::Color color = picture->GetColor();
            // Only the alpha changes: the button fades while the decoration is shown, and the
            // image's own tint is kept.
            color.a = shown ? 0.3f : 1.0f;
            picture->SetColor(color);
        }
        if (auto* label = btnActivateText.Get()) {
            label->SetText(Localization::Get(shown ? "deactivateTownDecoration" : "activateTownDecoration"));
            // Dark on the faded button, where white would not read.
            label->SetColor(shown ? PageParts::INK : engine::Color::WHITE);
        }
        return;
    }
    PageParts::SetActive(btnUpgrade.Get(), true);
    PageParts::SetActive(btnActivate.Get(), false);
    PageParts::SetActive(btnVisitors.Get(), false);
    PageParts::SetActive(costsContainer.Get(), true);
    // Any currency other than "money" gets the coin style on the button, but the coin icon appears
    // for "coin" alone.
    const bool money = _item->currency == "money";
    PageParts::SetActive(moneyIcon.Get(), money);
    PageParts::SetActive(coinIcon.Get(), _item->currency == "coin");
    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (button)
        button->SetStyle(money ? scene::ui::UpgradeButton2::Style::DEFAULT : scene::ui::UpgradeButton2::Style::COINS);
    if (auto* price = costs.Get()) {
        auto town = Models::town();
        // A money price is set against the town's money, counted as 0 before the town has arrived.
        // For coins the price is passed twice, so the two values are always equal.
        price->SetValues(_item->price, money ? (town ? town->wares.money() : 0) : _item->price);
    }
}

// Refresh shows either the buy button or the activate button, so the visible one decides what a
// click on the whole item means. Each handler repeats its own checks.
void DecorationItem::OnClick()
{
    if (ActiveAndEnabled(btnUpgrade.Get()))
        OnUpgradeButtonClick();
    else
        OnActivateButtonClick();
}

// Two lines: the first names the missing money, the second the price in coins, both with group
// separators.
std::string DecorationItem::BuyAndStartMessage(int missingMoney, int coins)
{
    return Localization::Get("buyAndStart.decoration.resources", {"num", CoinPurchase::N0(missingMoney)}) + "\n"
        + Localization::Get("buy.confirm.text", {"price", CoinPurchase::N0(coins)});
}

// An owned decoration is refused here even if the button is still visible. A money price the town
// can pay is sent at once, while every payment in coins is confirmed first.
void DecorationItem::OnUpgradeButtonClick()
{
    scene::ui::UpgradeButton2* button = btnUpgrade.Get();
    if (!_init || !button || !button->Interactable() || !ActiveAndEnabled(button) || Owned())
        return;
    scene::sound::Sound::BUTTON.Play();
    // The dialog may be answered after this item is gone, so its callbacks capture a copy of the
    // id and a weak reference to the button, never `this`.
    const int id = _item->id;
    const engine::WeakRef<scene::ui::UpgradeButton2> locked = button;
    if (_item->currency == "money") {
        const int coins = core::BuyAndStart::GetCoinsForCost(models::types::Ware(_item->price));
        // No coins are needed, so the plain purchase goes out without a confirmation.
        if (coins <= 0) {
            TownRequests::Send(std::make_shared<core::actions::BuyTownDecoration>(id), button);
            return;
        }
        auto town = Models::town();
        // With a price of 500 and 350 in the town, 150 is named as missing.
        const int missing = _item->price - (town ? town->wares.money() : 0);
        scene::ui::Dialog::ConfirmBuy(coins,
            [id, locked] { TownRequests::Send(std::make_shared<core::actions::BuyAndStartTownDecoration>(id), locked.Get()); },
            Localization::Get("buyAndStart.decoration.title"), BuyAndStartMessage(missing, coins));
        return;
    }
    // Here the price is itself the number of coins, so nothing is converted.
    scene::ui::Dialog::ConfirmBuy(_item->price,
        [id, locked] { TownRequests::Send(std::make_shared<core::actions::BuyTownDecoration>(id), locked.Get()); });
}

// One button for both directions: the inventory flag at the time of the click decides whether the
// decoration is hidden or shown.
void DecorationItem::OnActivateButtonClick()
{
    engine::Button* button = btnActivate.Get();
    if (!_init || !button || !button->Interactable() || !ActiveAndEnabled(button) || !Owned())
        return;
    scene::sound::Sound::BUTTON.Play();
    if (Shown())
        TownRequests::Send(std::make_shared<core::actions::DeactivateTownDecoration>(_item->id), button);
    else
        TownRequests::Send(std::make_shared<core::actions::ActivateTownDecoration>(_item->id), button);
}

void DecorationItem::OnVisitorsButtonClick()
{
    engine::Button* button = btnVisitors.Get();
    if (!_init || !button || !button->Interactable() || !ActiveAndEnabled(button) || !Owned())
        return;
    scene::sound::Sound::BUTTON.Play();
    // The construction overlay slides out before the visitors page opens. Without a current
    // overlay the page opens all the same.
    if (auto* overlay = scene::ui::OverlayController::Current())
        if (scene::ui::Build* build = overlay->build.Get())
            build->SlideOut();
    VisitorsPage::Open(*_item);
}

} // namespace vorlApp::town
