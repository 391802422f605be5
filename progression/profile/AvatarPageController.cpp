/*
 * Holds the avatar editor's selection and keeps the cart, item grid, details, buttons and preview
 * in step with it. RefreshUser derives the originals, what the player wears and its owned
 * counterparts for the other sex, from the models. Clicks change _actives and then call Refresh,
 * which picks the originals of the selected sex and updates the views from the two selections.
 * Saving sends the ids and the price to the server, after a confirmation if there is something to
 * pay.
 */
#include "progression/profile/AvatarPageController.h"

#include <memory>

#include "base/Debug.h"
#include "core/actions/SetAvatarItems.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "progression/profile/AvatarChangeController.h"
#include "progression/profile/CartItemListController.h"
#include "progression/profile/ItemBoxController.h"
#include "progression/profile/PreviewImageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/tutorial/Tutorial.h"
#include "town/PageParts.h"
#include "ui/Dialog.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/UpgradeButton2.h"

namespace vorlApp::progression {

using models::Localization;
using town::PageParts;

namespace {

void Play()
{
    scene::sound::Sound::BUTTON.Play();
}

} // namespace

void AvatarPageController::OnEnable()
{
    if (ItemBoxController* box = itemBox.Get())
        box->Init();
}

// A selection without a body counts as male, the same default that RefreshUser uses when it
// assigns the originals.
std::string AvatarPageController::SelectedSex() const
{
    auto body = _actives.find("avatar");
    return body != _actives.end() ? body->second.sex : std::string("male");
}

void AvatarPageController::SelectOriginals()
{
    _originals = SelectedSex() == "male" ? _maleOriginals : _femaleOriginals;
}

void AvatarPageController::RefreshUser()
{
    // A failing hint is logged and swallowed here, so that the page below still refreshes.
    try {
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->AddTutorialStep(tutorial::Tutorial::AvatarStep()).Show();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "avatar hint");
    }
    auto user = models::Models::user();
    if (user)
        PageParts::SetText(userCoins.Get(), engine::Culture::Current().FormatNumber(user->coin, "N0"));
    const Selection worn = AvatarOutfits::Worn();
    const Selection counterparts = AvatarOutfits::OwnedCounterparts(worn);
    auto body = worn.find("avatar");
    _originalAvatar = body != worn.end() ? std::optional<Item>(body->second) : std::nullopt;
    const bool male = !_originalAvatar || _originalAvatar->sex == "male";
    // The worn items go to the sex of the worn body and the counterparts to the other one. Either
    // set can then serve as the baseline when the player switches bodies.
    _maleOriginals = male ? worn : counterparts;
    _femaleOriginals = male ? counterparts : worn;
    // A selection in progress survives an update of the user; the worn items are taken over only
    // while nothing is selected.
    if (_actives.empty())
        _actives = worn;
    Refresh();
}

// Lists what differs from the originals. With hat 5 as the original and hat 7 selected, the cart
// holds hat 7; a slot that was merely emptied adds nothing.
AvatarPageController::Selection AvatarPageController::Cart() const
{
    Selection cart;
    for (const auto& [slot, item] : _actives) {
        auto original = _originals.find(slot);
        if (original == _originals.end() || original->second.id != item.id)
            cart.emplace(slot, item);
    }
    return cart;
}

void AvatarPageController::Refresh(const std::optional<Item>& itemToShow)
{
    // Has to come first: Cart and RefreshButtons compare with _originals, which depends on the sex
    // of the body now selected.
    SelectOriginals();
    if (CartItemListController* cart = cartItemList.Get())
        cart->Refresh(Cart());
    if (ItemBoxController* box = itemBox.Get())
        box->Refresh(_actives);
    ShowItemDetails(itemToShow);
    RefreshButtons();
    if (PreviewImageController* preview = previewImage.Get())
        preview->SetData(_actives);
}

void AvatarPageController::SelectItem(const Item& item)
{
    engine::Log::Info("avatar: selects item " + std::to_string(item.id));
    auto current = _actives.find(item.slot);
    // Clicking the selected item again undoes the choice: a removable slot is emptied, another one
    // goes back to its original.
    if (current != _actives.end() && current->second.id == item.id) {
        if (AvatarOutfits::IsRemoveable(item.slot)) {
            _actives.erase(current);
        } else if (auto original = _originals.find(item.slot); original != _originals.end()) {
            current->second = original->second;
        }
        // A body, upper or lower body with nothing to put back stays: no required layer empties.
        Refresh();
        return;
    }
    _actives.insert_or_assign(item.slot, item);
    // Passing the item opens its details; the undo path above refreshes without one, which closes
    // them.
    Refresh(item);
}

void AvatarPageController::ShowItemDetails(const std::optional<Item>& item)
{
    PageParts::SetActive(itemDetailBox.Get(), item.has_value());
    if (!item)
        return;
    // The key is made of sex and slot, for example "item.title.male.hat", so items that share both
    // share a title.
    PageParts::SetText(itemTitle.Get(), Localization::Get("item.title." + item->sex + "." + item->slot));
    const int price = item->GetUserPrice();
    PageParts::SetActive(priceBox.Get(), price > 0);
    if (price > 0)
        PageParts::SetText(itemPrice.Get(), engine::Culture::Current().FormatNumber(price, "N0"));
}

// Adds up the whole selection rather than the cart. Prices of 0 or less add nothing, so 30, 0 and
// 20 give 50.
int AvatarPageController::GetCartCoins() const
{
    int coins = 0;
    for (const auto& [slot, item] : _actives) {
        const int price = item.GetUserPrice();
        if (price > 0)
            coins += price;
    }
    return coins;
}

// An item blocks saving when it is neither owned nor for sale; an empty selection passes.
bool AvatarPageController::CanSave() const
{
    for (const auto& [slot, item] : _actives)
        if (!AvatarOutfits::Owned(item.id) && !item.IsBuyable())
            return false;
    return true;
}

void AvatarPageController::RefreshButtons()
{
    auto body = _actives.find("avatar");
    // The body is compared with the worn one by itself, because EqualItems leaves it out. If just
    // the body changed and the other items match that sex's originals, save is shown but reset is
    // not.
    const bool sameBody = body != _actives.end() && _originalAvatar && body->second.id == _originalAvatar->id;
    const bool equal = AvatarOutfits::EqualItems(_actives, _originals);
    const bool changed = !(sameBody && equal);
    scene::ui::UpgradeButton2* button = buyAndSaveButton.Get();
    PageParts::SetActive(button, changed);
    PageParts::SetActive(resetButton.Get(), !equal);
    if (!changed || !button)
        return;
    // The button stays visible but disabled, so the player sees that there is a change that cannot
    // be saved.
    if (!CanSave()) {
        button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
        button->SetLabel(Localization::Get("save"));
        button->SetInteractable(false);
        return;
    }
    button->SetInteractable(true);
    const int coins = GetCartCoins();
    if (coins < 1) {
        button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
        button->SetLabel(Localization::Get("save"));
    } else {
        button->SetStyle(scene::ui::UpgradeButton2::Style::COINS);
        button->SetLabel(Localization::Get("avatar.buyAndSave2", {"price", engine::Culture::Current().FormatNumber(coins, "N0")}));
    }
}

void AvatarPageController::ResetItems()
{
    // Keeps the selected body and puts back the other items from the originals of its sex, so a
    // reset does not undo a change of body.
    Selection reset = _originals;
    if (auto body = _actives.find("avatar"); body != _actives.end())
        reset.insert_or_assign("avatar", body->second);
    _actives = std::move(reset);
    Refresh();
}

void AvatarPageController::ShowAvatarBuild()
{
    PageParts::SetActive(avatarChangeContainer.Get(), false);
    PageParts::SetActive(buttonBackToBuild.Get(), false);
    PageParts::SetActive(avatarBuildContainer.Get(), true);
    PageParts::SetActive(buttonBackToProfile.Get(), true);
}

void AvatarPageController::ChangeAvatar(Selection newActives)
{
    ShowAvatarBuild();
    _actives = std::move(newActives);
    Refresh();
}

void AvatarPageController::OnResetClick()
{
    Play();
    ResetItems();
}

void AvatarPageController::OnBuyAndSaveClick()
{
    Play();
    // RefreshButtons already disables the button in this case; the check is repeated so that no
    // request is built from such a selection.
    if (!CanSave()) {
        engine::Log::Warning("avatar: the selection holds an item that is neither owned nor for sale");
        return;
    }
    const int price = GetCartCoins();
    // Shared, because the dialog's handler runs after this method has returned and still needs the
    // request. Ids and price are those at the time of the click.
    auto request = std::make_shared<core::actions::SetAvatarItems>(AvatarOutfits::Ids(_actives), price);
    if (price != 0) {
        scene::ui::Dialog::ConfirmBuy(price, [request] { request->Run(); });
        return;
    }
    request->Run([](const core::actions::DefaultResult&) {
        // User and group are read again here, so the group's member entry gets the image the user
        // has once the result is in.
        auto user = models::Models::user();
        auto group = models::Group::MutableInstance();
        if (!user || !user->hasGroup() || !group)
            return;
        // The list is changed as a local copy and set back only if the player is found in it.
        auto members = group->GetMembers();
        if (auto* member = members.Find(user->userID())) {
            member->SetImage(user->image());
            group->SetMembers(std::move(members));
        }
    });
}

void AvatarPageController::OnBackToProfileClick()
{
    Play();
    if (_parent)
        _parent->ShowProfile(nullptr);
}

void AvatarPageController::OnChangeAvatarClick()
{
    Play();
    PageParts::SetActive(avatarBuildContainer.Get(), false);
    PageParts::SetActive(buttonBackToProfile.Get(), false);
    PageParts::SetActive(avatarChangeContainer.Get(), true);
    PageParts::SetActive(buttonBackToBuild.Get(), true);
    // The chooser starts from the current selection, including unsaved changes. SetData leaves the
    // preview alone, so it changes with the first arrow click.
    if (AvatarChangeController* chooser = avatarChange.Get())
        chooser->SetData(_actives);
}

void AvatarPageController::OnBackToBuildClick()
{
    Play();
    ShowAvatarBuild();
    // Browsing may have left another body in the preview; since _actives was not touched, showing
    // it again drops the browsed one.
    if (PreviewImageController* preview = previewImage.Get())
        preview->SetData(_actives);
}

} // namespace vorlApp::progression
