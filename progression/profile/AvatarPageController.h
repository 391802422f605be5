#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "progression/profile/AvatarOutfits.h"
#include "progression/profile/IProfilePage.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {
class UpgradeButton2;
}

namespace vorlApp::progression {

class AvatarChangeController;
class CartItemListController;
class ItemBoxController;
class PreviewImageController;
class ProfilePagesController;

// The avatar editor of the own player: a working selection of a body and items that the player
// tries on, a cart of what is new with its coin prices, and one request that saves and pays. The
// selection survives leaving the editor; it starts as what the player wears.
class AvatarPageController final : public engine::Component, public IProfilePage {
public:
    using Item = AvatarOutfits::Item;
    using Selection = AvatarOutfits::Selection;

    // Set in the layout (the builder wires them).
    engine::WeakRef<PreviewImageController> previewImage;
    engine::WeakRef<engine::GameObject> buttonBackToProfile;
    engine::WeakRef<engine::GameObject> buttonBackToBuild;
    engine::WeakRef<engine::Text> userCoins;
    engine::WeakRef<engine::GameObject> avatarChangeContainer;
    engine::WeakRef<engine::GameObject> avatarBuildContainer;
    engine::WeakRef<AvatarChangeController> avatarChange;
    engine::WeakRef<ItemBoxController> itemBox;
    engine::WeakRef<CartItemListController> cartItemList;
    engine::WeakRef<engine::GameObject> itemDetailBox;
    engine::WeakRef<engine::GameObject> priceBox;
    engine::WeakRef<engine::Text> itemTitle;
    engine::WeakRef<engine::Text> itemPrice;
    engine::WeakRef<scene::ui::UpgradeButton2> buyAndSaveButton;
    engine::WeakRef<engine::GameObject> resetButton;
    ProfilePagesController* _parent = nullptr;

    void RefreshUser() override;
    void RefreshGroup() override {}
    void SelectItem(const Item& item);
    void DeactivateItem(const Item& item) { SelectItem(item); }
    void Refresh(const std::optional<Item>& itemToShow = std::nullopt);
    void ShowItemDetails(const std::optional<Item>& item);
    void RefreshButtons();
    // The user prices of the selection's items; an item that cannot be bought adds nothing.
    int GetCartCoins() const;
    // Every item of the selection is owned or can be bought now.
    bool CanSave() const;
    void ResetItems();
    void ShowAvatarBuild();
    void ChangeAvatar(Selection newActives);

    void OnResetClick();
    void OnBuyAndSaveClick();
    void OnBackToProfileClick();
    void OnChangeAvatarClick();
    void OnBackToBuildClick();

    const Selection& Actives() const { return _actives; }
    const Selection& Originals() const { return _originals; }
    // The cart: the selection's items that the player does not have for that sex.
    Selection Cart() const;
    // The sex of the selected body, "male" when there is none.
    std::string SelectedSex() const;

protected:
    void OnEnable() override;

private:
    void SelectOriginals();

    std::optional<Item> _originalAvatar;
    Selection _maleOriginals;
    Selection _femaleOriginals;
    Selection _originals;
    Selection _actives;
};

} // namespace vorlApp::progression
